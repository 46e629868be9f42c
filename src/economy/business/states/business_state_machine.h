#pragma once

#include "economy/business/business.h"
#include "engine/tasks/task.h"
#include "framework/units/state_machine_ability.h"

namespace cr {

class BusinessUpgradeAbility;
class ITimeManager;

// Re-decides the business's state every 0.1 s from its first level's conditions and the end of its construction:
// hidden while the conditions fail, under construction until the end time, active after it. It never looks at the
// level itself, so a business that was never built is active once it is available.
class BusinessStateMachine : public StateMachineAbility<Business> {
    REFLECTED(BusinessStateMachine, StateMachineAbility<Business>)

public:
    static constexpr double DecisionInterval = 0.1;

private:
    void OnActivated() override;
    // Runs for the life of the business's object: switching the machine off does not stop it.
    Task<> Decide();
    void DecideOnce();

    Handle<BusinessUpgradeAbility> _upgradeAbility;
    Injected<ITimeManager> _timeManager;
    bool _isDeciding = false;
};

}  // namespace cr
