/*
 * Registers the processor type with reflection and describes no fields for it.
 */
#include "world/characters/activators/character_ability_activator_processor.h"

namespace cr {

DESCRIBE(CharacterAbilityActivatorProcessor) {}

}  // namespace cr
