/*
 * Starts a meal when hunger and a free table come together. Changes in either one lead to
 * UpdateState, which claims a table, gives it to the provider and activates the behaviour. The
 * eating flag blocks further claims until the interaction ends or an unused table is given back.
 * Losing the table's active marker, or the character's destruction, leads to SwitchOff.
 */
#include "world/characters/needs/eat_behaviour_activator.h"

#include "world/characters/character.h"
#include "world/characters/interactables/behaviours/interact_behaviour.h"
#include "world/characters/interactables/interactable_config.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"
#include "world/characters/interactables/providers/interactable_providers.h"
#include "world/characters/needs/hunger_ability.h"
#include "world/characters/needs/need_places.h"

namespace cr {

DESCRIBE(EatBehaviourActivator) {
    FIELD(_interactableConfig).Required();
}

void EatBehaviourActivator::OnInitialized() {
    _unit = GetUnit<Character>();
    _interactableProvider = _unit->GetAbility<EatInteractableProvider>();
    _hungerAbility = _unit->GetAbility<HungerAbility>();
    Require(_interactableProvider && _hungerAbility, "An eater needs an EatInteractableProvider and a HungerAbility");
    _hungerAbility->StateChangedAction.AddListener(this, &EatBehaviourActivator::UpdateState).AddTo(_disposable);
    _unit->OnCharacterDestroy.AddListener(this, &EatBehaviourActivator::SwitchOff).AddTo(_disposable);
    _freeInteractables = NeedPlaces::FreePlaces(_interactableConfig, _disposable);
    _freeInteractables->ChangedAction.AddListener(this, &EatBehaviourActivator::UpdateState).AddTo(_disposable);
    // The worker may already be hungry with a table free, and then no event would come to start
    // the meal.
    UpdateState();
}

void EatBehaviourActivator::OnDisposed() {
    _disposable.Dispose();
    _placeDisposable.Dispose();
}

void EatBehaviourActivator::UpdateState() {
    if (_isEating) {
        return;
    }
    Interactable* table = NeedPlaces::First(*_freeInteractables);
    if (!HungerExtensions::IsHungry(*_unit) || !table) {
        SwitchOff();
        return;
    }
    // Set before the reservation, whose filter changes come back here at once.
    _isEating = true;
    // Drops the listener on the previous table, whose changes must not switch off this meal.
    _placeDisposable.Dispose();
    table->AbilityRemoved.AddListener(this, &EatBehaviourActivator::OnPlaceAbilityRemoved).AddTo(_placeDisposable);
    InteractableExtensions::TryOccupyInteractable(*table, *_unit);
    // The provider gets the table before the activation, so that the behaviour can find it there.
    _interactableProvider->Interactable = table;
    ActivateAbility();
}

void EatBehaviourActivator::SwitchOff() {
    DeactivateAbility();
    NeedPlaces::ReleaseUnused(_interactableProvider->Interactable.Get(), *_unit, Behaviour());
    // If the behaviour still holds a table after the deactivation, the flag stays set and
    // OnInteractionEnded clears it later.
    if (!Behaviour() || !Behaviour()->Interactable()) {
        _isEating = false;
    }
}

void EatBehaviourActivator::OnInteractionEnded(Interactable&) {
    // Cleared first, since UpdateState returns at once while the flag is set. A worker who is
    // still hungry can then claim a table again.
    _isEating = false;
    UpdateState();
}

void EatBehaviourActivator::OnPlaceAbilityRemoved(AbilityBase& ability) {
    if (ability.Is<InteractableActiveAbility>()) {
        SwitchOff();
    }
}

}  // namespace cr
