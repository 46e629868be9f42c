/*
 * Answers which place a character should use, either from a stored handle or from a live filter.
 * The stored kinds give out the handle as it stands, and differ in whether an empty one counts as
 * an answer. The free kind builds its filter in Initialize and reads it at each request, so
 * Initialize has to run before TryProvide.
 */
#include "world/characters/interactables/providers/interactable_providers.h"

#include "world/characters/interactables/interactable_config.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {

DESCRIBE(StoredInteractableProvider) {}

DESCRIBE(WorkerInteractableProvider) {}

bool WorkerInteractableProvider::TryProvide(cr::Interactable*& value) {
    value = Interactable.Get();
    // True does not promise a place, so the caller has to test the pointer as well.
    return true;
}

DESCRIBE(EatInteractableProvider) {}

bool EatInteractableProvider::TryProvide(cr::Interactable*& value) {
    value = Interactable.Get();
    return true;
}

DESCRIBE(SleepInteractableProvider) {}

bool SleepInteractableProvider::TryProvide(cr::Interactable*& value) {
    value = Interactable.Get();
    return value != nullptr;
}

DESCRIBE(RecoveryInteractableProvider) {}

bool RecoveryInteractableProvider::TryProvide(cr::Interactable*& value) {
    value = Interactable.Get();
    return value != nullptr;
}

DESCRIBE(DefenceInteractableProvider) {}

bool DefenceInteractableProvider::TryProvide(cr::Interactable*& value) {
    value = Interactable.Get();
    return value != nullptr;
}

DESCRIBE(FreeInteractableProvider) {
    FIELD(_interactableType).Required();
}

void FreeInteractableProvider::Initialize() {
    _freeInteractables = NewFilter<cr::Interactable>()
                             .With<InteractableActiveAbility>()
                             .Without<InteractableOccupiedAbility>()
                             .WithAdditionalRule([type = _interactableType](cr::Interactable& place) {
                                 // The type is captured by value when the filter is built, so
                                 // changing the field afterwards would not alter the rule.
                                 return InteractableExtensions::InteractableConfigEquals(place, type);
                             })
                             .Build(_disposable);
}

bool FreeInteractableProvider::TryProvide(cr::Interactable*& value) {
    // Cleared first, so that with no match the caller gets null and false instead of its old
    // pointer.
    value = nullptr;
    for (cr::Interactable& place : *_freeInteractables) {
        value = &place;
        break;
    }
    return value != nullptr;
}

}  // namespace cr
