/*
 * Groups the business's child places by kind once, at initialization, and answers every query from
 * that table. BusyAmount takes its list through InteractablesOf, so a kind without places counts
 * as 0 there.
 */
#include "economy/business/workers/contain_interactables_ability.h"

#include <algorithm>

#include "world/characters/character.h"
#include "world/characters/interactables/interactable.h"
#include "world/characters/interactables/interactable_config.h"

namespace cr {

DESCRIBE(ContainInteractablesAbility) {}

const std::vector<Handle<Interactable>>& ContainInteractablesAbility::InteractablesOf(
    const InteractableConfig* kind) const {
    // One shared empty list serves each miss, so that a reference can be returned for an unknown
    // kind.
    static const std::vector<Handle<Interactable>> none;
    const auto* places = _interactables.TryGet(kind);
    return places ? *places : none;
}

int ContainInteractablesAbility::BusyAmount(const InteractableConfig* kind) const {
    const auto& places = InteractablesOf(kind);
    // An empty handle is passed over before its user is read.
    return static_cast<int>(
        std::ranges::count_if(places, [](const Handle<Interactable>& place) { return place && place->Character; }));
}

void ContainInteractablesAbility::Initialize() {
    for (Interactable* place : Unit().GetObject().GetComponentsInChildren<Interactable>()) {
        _interactables[place->Type].emplace_back(place);
    }
}

}  // namespace cr
