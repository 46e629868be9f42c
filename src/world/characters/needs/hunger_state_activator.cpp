/*
 * Keeps an ability on while the character's hunger state shares a flag with the configured mask,
 * and off otherwise.
 */
#include "world/characters/needs/hunger_state_activator.h"

namespace cr {

DESCRIBE(HungerStateActivator) {
    FIELD(_targetState);
}

void HungerStateActivator::OnInitialize() {
    _hungerAbility = GetUnit<Character>().GetAbility<HungerAbility>();
    Require(_hungerAbility, "The character has no HungerAbility");
    _hungerAbility->StateChangedAction.AddListener(this, &HungerStateActivator::UpdateActivation).AddTo(_disposable);
    // The state the character starts with is applied here, without waiting for a first change.
    UpdateActivation();
}

void HungerStateActivator::UpdateActivation() {
    if ((_hungerAbility->CurrentState() & _targetState) != HungerState::None) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

}  // namespace cr
