/*
 * Finds a worker's employer through its employment ability and builds a live filter of the places
 * it may take there. A place must be active, unoccupied, of the requested kind and of the
 * employer's business config.
 */
#include "world/characters/interactables/behaviours/employer_places.h"

#include "economy/business/business.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr::employer_places {

Business* EmployerOf(const Character& worker) {
    const auto* employed = worker.GetAbility<CharacterEmployedAbility>();
    return employed ? employed->Business.Get() : nullptr;
}

std::shared_ptr<UnitFilter<Interactable>> FreePlaces(const Character& worker, const InteractableConfig* kind,
                                                     CompositeDisposable& disposable) {
    const Business* employer = EmployerOf(worker);
    if (!employer) {
        return nullptr;
    }
    // The employer's config is copied into the rule when the filter is built. The filter does not
    // follow the worker to another job, so a caller must build a new one when the employment
    // changes.
    return NewFilter<Interactable>()
        .With<InteractableActiveAbility>()
        .Without<InteractableOccupiedAbility>()
        .WithAdditionalRule([kind, config = employer->BusinessConfig](Interactable& place) {
            return InteractableExtensions::InteractableConfigEquals(place, kind) &&
                   InteractableExtensions::BusinessConfigEquals(place, config);
        })
        .Build(disposable);
}

}  // namespace cr::employer_places
