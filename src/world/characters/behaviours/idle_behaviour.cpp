/*
 * Registers the behaviour for reflection; it has no fields to list.
 */
#include "world/characters/behaviours/idle_behaviour.h"

namespace cr {

DESCRIBE(IdleBehaviour) {}

}  // namespace cr
