/*
 * Describes the role markers for reflection; the employed one alone has a field, its business.
 */
#include "world/characters/behaviours/character_roles.h"

#include "economy/business/business.h"

namespace cr {

DESCRIBE(CharacterWorkerAbility) {}

DESCRIBE(CharacterEmployedAbility) {
    FIELD(Business);
}

DESCRIBE(CharacterAreaFighterAbility) {}

}  // namespace cr
