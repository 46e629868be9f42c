/*
 * Describes the debug flag, the only field a waypoint adds.
 */
#include "world/characters/waypoints/waypoint.h"

namespace cr {

DESCRIBE(Waypoint) {
    FIELD(_debugMode);
}

}  // namespace cr
