#pragma once

#include "economy/business/business.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class Character;
class IUnitManager;
class Parameter;
class ParameterTypeConfig;
class StatConfig;

// Turns one business parameter into a bonus on a stat of every worker of the location, not only of this business's
// own. Workers that come later get it when they are created; the bonus always follows the parameter's present value.
class BusinessStatUpgradeAbility : public Ability<Business>, public IModifier<float> {
    REFLECTED(BusinessStatUpgradeAbility, Ability<Business>)

public:
    // Adds the parameter's value.
    float ModifyValue(float value) override;

private:
    void Initialize() override;
    void Dispose() override;

    void UpdateWorkers();
    void UpdateWorker(Character& character);

    const ParameterTypeConfig* _statParameterConfig = nullptr;
    const StatConfig* _statConfig = nullptr;

    Handle<Parameter> _statParameter;
    CompositeDisposable _disposable;
    Injected<IUnitManager> _unitManager;
};

}  // namespace cr
