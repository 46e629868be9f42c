/*
 * Implements conditions that ask about one business and report when the answer may have changed.
 * The base class finds the business and decides when to subscribe; each subclass supplies IsValid,
 * which computes the answer afresh, and Watch, which picks the events to listen to. A callback
 * carries no answer, so its receiver has to call IsValid again.
 */
#include "economy/business/conditions/business_conditions.h"

#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "framework/filters/unit_manager.h"

namespace cr {

DESCRIBE(BusinessConditionBase) {
    // Not required: without a config FindBusiness gives null, and the conditions here are then not
    // valid.
    FIELD(BusinessConfig);
}

DESCRIBE(BusinessInConstructionCondition) {}

DESCRIBE(BusinessLevelCondition) {
    FIELD(TargetComparisonResult);
    FIELD(TargetLevel);
}

DESCRIBE(BusinessUpgradeCondition) {
    FIELD(TargetLevel);
}

DESCRIBE(CanUpgradeBusinessCondition) {}

// Searches anew on each call and keeps no pointer, so a business that appears or goes away later
// is seen correctly by the next IsValid.
Business* BusinessConditionBase::FindBusiness() const {
    return BusinessConfig ? BusinessExtensions::TryGetBusiness(Service<IUnitManager>(), BusinessConfig) : nullptr;
}

void BusinessConditionBase::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    // With the business already live, subscribing is enough: nothing has changed yet, so the
    // callback is not called here.
    if (Business* business = FindBusiness(); business && Watch(*business, callback, group)) {
        return;
    }
    // The business is not there yet: follow it once it is. The wait belongs to the group like the listener.
    auto waiting = std::make_shared<CompositeDisposable>();
    group.Add(waiting);
    Service<IUnitManager>()
        .AddInitializedCallback<Business>(
            this,
            [this, callback, &group, waiting](Business& business) {
                // Businesses of other configs come through here too. They, and one that lacks the
                // needed ability, leave the wait in place.
                if (business.BusinessConfig != BusinessConfig || !Watch(business, callback, group)) {
                    return;
                }
                waiting->Dispose();
                callback();
            })
        .AddTo(*waiting);
}

bool BusinessInConstructionCondition::IsValid(const ConditionArguments&) const {
    const Business* business = FindBusiness();
    return business && BusinessExtensions::CurrentStateIs<BusinessConstructionState>(*business);
}

bool BusinessInConstructionCondition::Watch(Business& business, const Callback& callback,
                                            IGroupedDisposable& group) const {
    auto* stateMachine = business.GetAbility<BusinessStateMachine>();
    if (!stateMachine) {
        return false;
    }
    // Fires on any change of state, including those between two states that are both not
    // construction.
    stateMachine->OnStateChanged.AddListener(this, callback).AddTo(group);
    return true;
}

bool BusinessLevelCondition::IsValid(const ConditionArguments&) const {
    const Business* business = FindBusiness();
    const auto* upgrade = business ? business->GetAbility<BusinessUpgradeAbility>() : nullptr;
    // The difference carries the comparison: level 3 against target 5 gives -2, and against target
    // 3 gives 0. A missing business or ability is false whatever the flags ask, even for "less".
    // The level is taken raw here, without the clamp to 0 that GetLevel applies.
    return upgrade && ComparisonExtensions::ResultIs(upgrade->Level() - TargetLevel, TargetComparisonResult);
}

bool BusinessLevelCondition::Watch(Business& business, const Callback& callback, IGroupedDisposable& group) const {
    auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
    if (!upgrade) {
        return false;
    }
    upgrade->OnLevelChanged.AddListener(this, callback).AddTo(group);
    return true;
}

bool BusinessUpgradeCondition::IsValid(const ConditionArguments&) const {
    const Business* business = FindBusiness();
    const auto* upgrade = business ? business->GetAbility<BusinessUpgradeAbility>() : nullptr;
    // Stays true beyond the target: with target 3, level 4 still passes.
    return upgrade && upgrade->Level() >= TargetLevel;
}

bool BusinessUpgradeCondition::Watch(Business& business, const Callback& callback, IGroupedDisposable& group) const {
    auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
    if (!upgrade) {
        return false;
    }
    upgrade->OnLevelChanged.AddListener(this, callback).AddTo(group);
    return true;
}

bool CanUpgradeBusinessCondition::IsValid(const ConditionArguments&) const {
    const Business* business = FindBusiness();
    const auto* upgrade = business ? business->GetAbility<BusinessUpgradeAbility>() : nullptr;
    return upgrade && upgrade->AssertBusinessUpgradeAbility();
}

bool CanUpgradeBusinessCondition::Watch(Business& business, const Callback& callback, IGroupedDisposable& group) const {
    auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
    if (!upgrade) {
        return false;
    }
    // Two events are needed, since becoming ready and starting an upgrade can each change the
    // answer and neither stands for the other.
    upgrade->ReadyToUpgradeAction.AddListener(this, callback).AddTo(group);
    upgrade->UpgradeStartedAction.AddListener(this, callback).AddTo(group);
    return true;
}

}  // namespace cr
