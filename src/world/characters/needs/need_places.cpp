/*
 * Builds live filters of the places a worker may reserve, and gives reservations back when they
 * went unused. Both filters take places that are active, carry no occupied ability and match an
 * interactable config; the employer variant also matches the business config. An activator passes
 * the filter to First, reserves the place it gets, and later hands that place to ReleaseUnused.
 * Nothing is kept here between calls.
 */
#include "world/characters/needs/need_places.h"

#include "economy/business/business.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/interactables/behaviours/interact_behaviour.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {

std::shared_ptr<UnitFilter<Interactable>> NeedPlaces::FreePlaces(const InteractableConfig* kind,
                                                                 IGroupedDisposable& group) {
    return NewFilter<Interactable>()
        .With<InteractableActiveAbility>()
        .Without<InteractableOccupiedAbility>()
        .WithAdditionalRule(
            [kind](Interactable& place) { return InteractableExtensions::InteractableConfigEquals(place, kind); })
        .Build(group);
}

std::shared_ptr<UnitFilter<Interactable>> NeedPlaces::FreePlacesOfEmployer(const InteractableConfig* kind,
                                                                           const Character& worker,
                                                                           IGroupedDisposable& group) {
    const Business* employer = EmployerOf(worker);
    if (!employer) {
        return nullptr;
    }
    // The rule keeps the employer's config as it was when the filter was built, so a worker who
    // changes employer needs a new filter.
    return NewFilter<Interactable>()
        .With<InteractableActiveAbility>()
        .Without<InteractableOccupiedAbility>()
        .WithAdditionalRule([kind, config = employer->BusinessConfig](Interactable& place) {
            return InteractableExtensions::InteractableConfigEquals(place, kind) &&
                   InteractableExtensions::BusinessConfigEquals(place, config);
        })
        .Build(group);
}

Business* NeedPlaces::EmployerOf(const Character& worker) {
    const auto* employed = worker.GetAbility<CharacterEmployedAbility>();
    return employed ? employed->Business.Get() : nullptr;
}

Interactable* NeedPlaces::First(const UnitFilter<Interactable>& places) {
    for (Interactable& place : places) {
        return &place;
    }
    return nullptr;
}

void NeedPlaces::ReleaseUnused(Interactable* place, const Character& worker, const InteractBehaviour* behaviour) {
    // A behaviour whose current interactable is this place has begun to use it, so the reservation
    // is left alone.
    if (!place || (behaviour && behaviour->Interactable() == place)) {
        return;
    }
    const auto* occupied = place->GetAbility<InteractableOccupiedAbility>();
    // By now the place may be free or held by someone else; only this worker's own hold is
    // released.
    if (occupied && occupied->Character == &worker) {
        InteractableExtensions::ReleaseInteractable(*place);
    }
}

}  // namespace cr
