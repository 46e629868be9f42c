#include "world/characters/interactables/interactable_markers.h"

#include "economy/business/business.h"
#include "world/characters/character.h"

namespace cr {

DESCRIBE(InteractableActiveAbility) {}

DESCRIBE(InteractableOccupiedAbility) {}

DESCRIBE(InteractableBusinessAbility) {}

// Looked up on first use, as the filters of a business may ask before this ability's turn to initialize comes.
cr::Business* InteractableBusinessAbility::Business() const {
    if (!std::exchange(_isFound, true)) {
        _business = GetComponentInParent<cr::Business>();
    }
    return _business.Get();
}

}  // namespace cr
