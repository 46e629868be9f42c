/*
 * Checks that the camera's rectangle spans z = 0 and settles its maxima.
 */
#include "economy/location/world/location_bounds_ability.h"

namespace cr {

DESCRIBE(LocationBoundsAbility) {
    FIELD(_zMax);
    FIELD(_zMin);
    FIELD(_xMax);
    FIELD(_xMin);
}

void LocationBoundsAbility::Validate() const {
    Require(std::min(_zMin, _zMax) <= 0 && 0 <= std::max(_zMin, _zMax), "The bounds must hold z = 0");
}

// An _xMax of 1 with an _xMin of 4 becomes 4, leaving no width.
void LocationBoundsAbility::Construct() {
    _zMax = std::max(_zMax, _zMin);
    _xMax = std::max(_xMax, _xMin);
}

}  // namespace cr
