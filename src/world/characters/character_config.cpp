/*
 * Lists the fields that content sets for a fight side and a kind of character.
 */
#include "world/characters/character_config.h"

#include "engine/canvas/graphics/sprite.h"
#include "world/characters/character.h"

namespace cr {

DESCRIBE(CharactersGroup) {
    FIELD(Color);
}

DESCRIBE(CharacterConfig) {
    FIELD(Identifier);
    FIELD(Name);
    FIELD(Icon);
    FIELD(CharacterPrefab);
}

}  // namespace cr
