/*
 * Takes each new identifier from the game's random generator, GameRandom.
 */
#include "app/configs/unique_identifier.h"

#include "engine/frame/engine.h"

namespace cr {

UniqueIdentifier UniqueIdentifier::New() {
    return {GameRandom().NewIdentifier()};
}

}  // namespace cr
