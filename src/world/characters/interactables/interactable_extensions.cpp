/*
 * Reads and changes a place's state through its marker abilities: one marker says it is usable,
 * another who holds it, and a third leads to its business. The overloads that take an ability
 * first find the place it sits on, then ask the same question of that place.
 */
#include "world/characters/interactables/interactable_extensions.h"

#include "economy/business/business.h"
#include "world/characters/character.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {

namespace {

const Interactable* UnitOf(const AbilityBase& ability) {
    // Null for an ability without a unit, or on a unit that is not a place; the callers then
    // answer false.
    return ability.BaseUnit() ? ability.BaseUnit()->As<Interactable>() : nullptr;
}

}  // namespace

bool InteractableExtensions::IsActive(const Interactable& interactable) {
    return interactable.GetAbility<InteractableActiveAbility>() != nullptr;
}

bool InteractableExtensions::TryOccupyInteractable(Interactable& interactable, Character& character) {
    // The holder is not compared, so a second call by the same character also returns false.
    if (interactable.HasAbility<InteractableOccupiedAbility>()) {
        return false;
    }
    interactable.AddAbility<InteractableOccupiedAbility>(
        [&](InteractableOccupiedAbility& occupied) { occupied.Character = &character; });
    return true;
}

void InteractableExtensions::ReleaseInteractable(Interactable& interactable) {
    // The user is cleared before the marker goes, so whoever reacts to the removal finds the place
    // already empty.
    interactable.Character = nullptr;
    interactable.RemoveAbility<InteractableOccupiedAbility>();
}

bool InteractableExtensions::InteractableConfigEquals(const Interactable& interactable,
                                                      const InteractableConfig* config) {
    // Compared by pointer, so a null config matches a place whose Type is null.
    return interactable.Type == config;
}

bool InteractableExtensions::InteractableConfigEquals(const AbilityBase& ability, const InteractableConfig* config) {
    const Interactable* interactable = UnitOf(ability);
    return interactable && InteractableConfigEquals(*interactable, config);
}

bool InteractableExtensions::BusinessConfigEquals(const Interactable& interactable, const BusinessConfig* config) {
    const auto* link = interactable.GetAbility<InteractableBusinessAbility>();
    const Business* business = link ? link->Business() : nullptr;
    // A missing business gives false even when the config asked for is null too.
    return business && business->BusinessConfig == config;
}

bool InteractableExtensions::BusinessConfigEquals(const AbilityBase& ability, const BusinessConfig* config) {
    const Interactable* interactable = UnitOf(ability);
    return interactable && BusinessConfigEquals(*interactable, config);
}

}  // namespace cr
