#pragma once

#include "engine/core/disposable.h"
#include "engine/services/injected.h"
#include "framework/units/ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class ISystemMessageManager;

// Tells the player with a toast that a city event has begun: the text "Events/<id>/Started" of the event that the
// launcher beside it starts.
class EventAnnouncementAbility : public Ability<GameUnit> {
    REFLECTED(EventAnnouncementAbility, Ability<GameUnit>)

private:
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

    Injected<ISystemMessageManager> _systemMessageManager;
    CompositeDisposable _disposable;
};

}  // namespace cr
