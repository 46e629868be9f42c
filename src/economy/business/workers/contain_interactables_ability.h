#pragma once

#include <vector>

#include "economy/business/business.h"
#include "engine/core/ordered_map.h"

namespace cr {

class Interactable;
class InteractableConfig;

// The business's places by kind, each kind's in the order in which they stand in the business's tree. It is filled
// once, at initialization, from the places that are active then.
class ContainInteractablesAbility : public Ability<Business> {
    REFLECTED(ContainInteractablesAbility, Ability<Business>)

public:
    const OrderedMap<const InteractableConfig*, std::vector<Handle<Interactable>>>& Interactables() const {
        return _interactables;
    }
    // Empty for a kind that the business has no places of.
    const std::vector<Handle<Interactable>>& InteractablesOf(const InteractableConfig* kind) const;

    // How many places of the kind have a user.
    int BusyAmount(const InteractableConfig* kind) const;

private:
    void Initialize() override;

    OrderedMap<const InteractableConfig*, std::vector<Handle<Interactable>>> _interactables;
};

}  // namespace cr
