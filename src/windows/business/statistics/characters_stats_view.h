#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cr {

class Character;
class IUnitManager;
class Label;
class StatConfig;

// A label with the sum of one stat over all the city's workers, kept up as workers come and go and as their stat
// changes. It counts only while it is on.
class CharactersStatsView : public Component {
    REFLECTED(CharactersStatsView, Component)

private:
    struct Counted {
        Handle<Character> Worker;
        Subscription StatChanged;  // empty for a worker without the stat
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Add(Character& character);
    void Remove(Character& character);
    void Refresh();

    const StatConfig* _statConfig = nullptr;
    Handle<Label> _statLable;
    Injected<IUnitManager> _unitManager;
    std::vector<Counted> _workers;
    CompositeDisposable _disposable;  // the registry's callbacks
};

}  // namespace cr
