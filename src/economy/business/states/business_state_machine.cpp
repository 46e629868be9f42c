/*
 * Polls instead of waiting for events: activation starts one endless loop, and each pass checks
 * the first level's conditions and the construction's end against the clock and enters the state
 * that fits. The upgrade ability is looked up at activation and kept for the passes, which read
 * its config and end time afresh.
 */
#include "economy/business/states/business_state_machine.h"

#include "app/clock/i_time_manager.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(BusinessStateMachine) {}

void BusinessStateMachine::OnActivated() {
    Base::OnActivated();
    BusinessUpgradeAbility* upgradeAbility = GetAbility<BusinessUpgradeAbility>();
    // The loop outlives a deactivation, so a later activation must not start a second one beside
    // it.
    if (!upgradeAbility || _isDeciding) {
        return;
    }
    _upgradeAbility = upgradeAbility;
    _isDeciding = true;
    Decide();
}

Task<> BusinessStateMachine::Decide() {
    while (true) {
        co_await Delay(DecisionInterval);
        DecideOnce();
    }
}

void BusinessStateMachine::DecideOnce() {
    if (StateAbility<Business>* state = CurrentState(); state && IsActive()) {
        state->AddActivator(this);
    }
    const auto& firstLevel = _upgradeAbility->UpgradeConfig().Levels.front();
    const bool isAvailable = std::ranges::all_of(
        firstLevel->Conditions, [](const std::shared_ptr<ICondition>& condition) { return condition->IsValid(); });
    if (!isAvailable) {
        // Unmet conditions come before the clock: an end time still ahead does not show the
        // business.
        Enter<BusinessHiddenState>();
    } else if (_timeManager->CurrentDateTime() >= _upgradeAbility->UpgradeEndTime()) {
        Enter<BusinessActiveState>();
    } else {
        Enter<BusinessConstructionState>();
    }
}

}  // namespace cr
