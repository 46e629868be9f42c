/*
 * Registers the kind of place, without any fields to load.
 */
#include "world/characters/interactables/interactable_config.h"

namespace cr {

DESCRIBE(InteractableConfig) {}

}  // namespace cr
