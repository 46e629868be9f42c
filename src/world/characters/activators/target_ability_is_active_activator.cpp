/*
 * Listens to both changes of the target ability and passes its state on to the activator's own
 * ability.
 */
#include "world/characters/activators/target_ability_is_active_activator.h"

namespace cr {

DESCRIBE(TargetAbilityIsActiveActivator) {
    FIELD(_targetAbility);
}

void TargetAbilityIsActiveActivator::OnInitialize() {
    _targetAbility->Activated.AddListener(this, &TargetAbilityIsActiveActivator::Follow).AddTo(_disposable);
    _targetAbility->Deactivated.AddListener(this, &TargetAbilityIsActiveActivator::Follow).AddTo(_disposable);
}

void TargetAbilityIsActiveActivator::Follow() {
    // Reads the state afresh, so one method can serve both events without being told which of them
    // fired.
    if (_targetAbility->IsActive()) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

}  // namespace cr
