#pragma once

#include <memory>

#include "framework/filters/unit_filter.h"

namespace cr {

class Business;
class Character;
class CompositeDisposable;
class Interactable;
class InteractableConfig;

// What the work and defence activators share: the business that employs a worker, and the free places of one kind
// that belong to it.
namespace employer_places {

// Null while the worker has no employer.
Business* EmployerOf(const Character& worker);

// The usable, unheld places of the kind inside the worker's employer, or null while it has none. The filter lives
// until the disposable is dropped.
std::shared_ptr<UnitFilter<Interactable>> FreePlaces(const Character& worker, const InteractableConfig* kind,
                                                     CompositeDisposable& disposable);

}  // namespace employer_places

}  // namespace cr
