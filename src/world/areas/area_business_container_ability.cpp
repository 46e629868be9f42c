/*
 * Keeps the state machines of an area's businesses in step with the area's status. Two paths lead
 * to Enter: a status change goes through LockBusiness or UnlockBusiness to the whole list, and a
 * business that becomes ready goes alone through Apply, which reads the current status. Both are
 * set up on activation and end with `_disposable` on deactivation.
 */
#include "world/areas/area_business_container_ability.h"

#include "economy/business/business.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "framework/filters/unit_manager.h"
#include "world/areas/area_status_ability.h"

namespace cr {

namespace {

void Enter(Business& business, bool isOpen) {
    auto* stateMachine = business.GetAbility<BusinessStateMachine>();
    if (!stateMachine) {
        return;
    }
    // Hiding comes before the check for construction, so a business that is still being built is
    // hidden too.
    if (!isOpen) {
        stateMachine->Enter<BusinessHiddenState>();
        return;
    }
    // The active state finishes a construction on entry; one that is still being built goes on being built.
    const auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
    if (upgrade && upgrade->IsInUpgrade()) {
        return;
    }
    stateMachine->Enter<BusinessActiveState>();
}

}  // namespace

DESCRIBE(AreaBusinessContainerAbility) {
    FIELD(Businesses);
}

void AreaBusinessContainerAbility::Construct() {
    Base::Construct();
    _statusAbility = GetAbility<AreaStatusAbility>();
}

void AreaBusinessContainerAbility::OnActivated() {
    Base::OnActivated();
    if (_statusAbility) {
        _statusAbility->StatusChangedAction
            .AddListener(this,
                         [this](AreaStatusAbility::Status status) {
                             // Only Defeated opens the businesses; a change to any other status
                             // hides them.
                             status == AreaStatusAbility::Status::Defeated ? UnlockBusiness() : LockBusiness();
                         })
            .AddTo(_disposable);
    }
    // Each business gets its lock or unlock once it is initialized, also one that already is.
    for (const Handle<Business>& business : Businesses) {
        if (business && business->IsLifetimeInitialized()) {
            Apply(*business);
        }
    }
    _unitManager
        ->AddInitializedCallback<Business>(this,
                                           [this](Business& business) {
                                               // The callback comes for any Business in the world,
                                               // so the area picks out its own by address.
                                               for (const Handle<Business>& own : Businesses) {
                                                   if (own.Get() == &business) {
                                                       Apply(business);
                                                   }
                                               }
                                           })
        .AddTo(_disposable);
}

// Ends the subscriptions only: the businesses stay in the state they last entered until the next
// activation applies the status again.
void AreaBusinessContainerAbility::OnDeactivated() {
    _disposable.Dispose();
    Base::OnDeactivated();
}

// Without a status ability or a saved record the business counts as locked, whatever the status
// reads.
void AreaBusinessContainerAbility::Apply(Business& business) const {
    const bool isOpen = _statusAbility && _statusAbility->HasRecord() &&
                        _statusAbility->CurrentStatus() == AreaStatusAbility::Status::Defeated;
    Enter(business, isOpen);
}

// Unlike Apply, this and UnlockBusiness don't consult the status; the caller decides.
void AreaBusinessContainerAbility::LockBusiness() {
    for (const Handle<Business>& business : Businesses) {
        if (business) {
            Enter(*business, false);
        }
    }
}

void AreaBusinessContainerAbility::UnlockBusiness() {
    for (const Handle<Business>& business : Businesses) {
        if (business) {
            Enter(*business, true);
        }
    }
}

}  // namespace cr
