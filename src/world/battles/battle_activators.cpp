/*
 * Switches abilities on and off with the state of attacks in the world. Each activator subscribes
 * to the events that can change its answer, and its Refresh works the answer out from the units
 * present, not from the event itself.
 */
#include "world/battles/battle_activators.h"

#include "economy/business/business.h"
#include "framework/filters/unit_manager.h"
#include "world/areas/area_raid_ability.h"
#include "world/battles/business_attack_target_ability.h"

namespace cr {

DESCRIBE(TargetBusinessActivator) {}

void TargetBusinessActivator::OnInitialize() {
    _businesses = NewFilter<Business>().With<BusinessAttackTargetAbility>().Build(_disposable);
    _businesses->ChangedAction.AddListener(this, &TargetBusinessActivator::Refresh).AddTo(_disposable);
    Refresh();
}

void TargetBusinessActivator::Refresh() {
    // Drops the listener on the business chosen before, so that its destruction can no longer
    // switch the ability off for a new target.
    _destroyDisposable.Dispose();
    Business* last = nullptr;
    for (Business& business : *_businesses) {
        // With several marked businesses, the last one in the filter's order is the one watched.
        last = &business;
    }
    if (!last) {
        DeactivateAbility();
        return;
    }
    last->GetAbility<BusinessAttackTargetAbility>()
        ->BusinessDestroyAction.AddListener(this, [this] { DeactivateAbility(); })
        .AddTo(_destroyDisposable);
    ActivateAbility();
}

DESCRIBE(RaidAreaActivator) {}

void RaidAreaActivator::OnInitialize() {
    Refresh();  // as a perceiver it hears next of every raid that there is
}

void RaidAreaActivator::OnInitialized(AreaRaidAbility& raid) {
    raid.OnAttackAreaAction.AddListener(this, &RaidAreaActivator::Refresh).AddTo(_disposable);
    raid.OnDefeatAreaAction.AddListener(this, &RaidAreaActivator::Refresh).AddTo(_disposable);
    raid.OnLoseAreaAction.AddListener(this, &RaidAreaActivator::Refresh).AddTo(_disposable);
}

void RaidAreaActivator::Refresh() {
    // One running raid is enough, so the end of one leaves the ability on while another still
    // runs.
    for (const AreaRaidAbility& raid : _unitManager->GetUnits<AreaRaidAbility>()) {
        if (raid.IsInAttack()) {
            ActivateAbility();
            return;
        }
    }
    DeactivateAbility();
}

}  // namespace cr
