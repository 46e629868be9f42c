#pragma once

#include <memory>

#include "framework/filters/unit_filter.h"
#include "world/characters/interactables/interactable.h"

namespace cr {

class Business;
class BusinessConfig;
class InteractBehaviour;
class InteractableConfig;

// What the need activators share about the places that they reserve for their worker.
struct NeedPlaces {
    // The usable places of a kind that nobody holds, in the order in which they became free.
    static std::shared_ptr<UnitFilter<Interactable>> FreePlaces(const InteractableConfig* kind,
                                                                IGroupedDisposable& group);

    // The same inside the worker's employer, for work and defence; null while the worker has no employer.
    static std::shared_ptr<UnitFilter<Interactable>> FreePlacesOfEmployer(const InteractableConfig* kind,
                                                                          const Character& worker,
                                                                          IGroupedDisposable& group);
    // Null while the worker has no employer.
    static Business* EmployerOf(const Character& worker);

    // The first of them, or null.
    static Interactable* First(const UnitFilter<Interactable>& places);

    // Lets go of a place that was reserved for the worker but on which its behaviour has not started a use: a
    // reservation that nobody uses would hold the place for good. A started use is the behaviour's to end.
    static void ReleaseUnused(Interactable* place, const Character& worker, const InteractBehaviour* behaviour);
};

}  // namespace cr
