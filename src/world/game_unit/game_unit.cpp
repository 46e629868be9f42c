#include "world/game_unit/game_unit.h"

namespace cr {

DESCRIBE(GameUnit) {}

}  // namespace cr
