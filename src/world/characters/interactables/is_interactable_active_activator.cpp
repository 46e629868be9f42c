/*
 * Switches its ability by asking the place afresh at each relevant change, so it keeps no state of
 * its own that could drift from the place's.
 */
#include "world/characters/interactables/is_interactable_active_activator.h"

#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {

DESCRIBE(IsInteractableActiveActivator) {}

void IsInteractableActiveActivator::OnInitialize() {
    _interactable = GetUnit<Interactable>();
    _interactable->AbilityAdded.AddListener(this, &IsInteractableActiveActivator::OnAbilityChanged).AddTo(_disposable);
    _interactable->AbilityRemoved.AddListener(this, &IsInteractableActiveActivator::OnAbilityChanged)
        .AddTo(_disposable);
    // The listeners report only later changes, so the state the place already has must be read
    // once here.
    UpdateState();
}

void IsInteractableActiveActivator::OnAbilityChanged(AbilityBase& ability) {
    if (ability.Is<InteractableActiveAbility>()) {
        UpdateState();
    }
}

void IsInteractableActiveActivator::UpdateState() {
    InteractableExtensions::IsActive(*_interactable) ? ActivateAbility() : DeactivateAbility();
}

}  // namespace cr
