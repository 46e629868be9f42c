/*
 * Registers the fields of the stat types for reflection; an element's Config is required.
 */
#include "world/characters/stats/stat_element.h"

#include "engine/canvas/graphics/sprite.h"

namespace cr {

DESCRIBE(StatConfig) {
    FIELD(StatName);
    FIELD(Icon);
}

DESCRIBE(StatElement) {
    FIELD(Stat);
    FIELD(Config).Required();
}

}  // namespace cr
