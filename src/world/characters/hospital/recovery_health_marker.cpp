/*
 * Registers the marker, which has no fields: its presence alone carries the state.
 */
#include "world/characters/hospital/recovery_health_marker.h"

namespace cr {

DESCRIBE(RecoveryHealthMarker) {}

}  // namespace cr
