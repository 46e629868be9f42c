/*
 * Compares the clock with the upgrade's end time on each passive act and reports the business's
 * config once that time has passed.
 */
#include "economy/business/construction/business_construction_ability.h"

#include "app/clock/i_time_manager.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/upgrade/business_upgrade_ability.h"

namespace cr {

DESCRIBE(BusinessConstructionAbility) {}

void BusinessConstructionAbility::Initialize() {
    Base::Initialize();
    _businessStateMachine = GetAbility<BusinessStateMachine>();
    _businessUpgradeAbility = GetAbility<BusinessUpgradeAbility>();
}

void BusinessConstructionAbility::PassiveAct() {
    // Strictly later: at the exact end time nothing is sent yet. Without an upgrade ability it
    // stays silent.
    if (_businessUpgradeAbility && _timeManager->CurrentDateTime() > _businessUpgradeAbility->UpgradeEndTime()) {
        OnConstructed.Invoke(Unit().BusinessConfig);
    }
}

}  // namespace cr
