/*
 * Gives the location's extent from its optional collider.
 */
#include "economy/location/world/location_settings.h"

#include "engine/physics/collider.h"
#include "world/characters/waypoints/waypoint.h"

namespace cr {

DESCRIBE(LocationSettings) {
    FIELD(Collider).Optional();
    FIELD(WayPoints);
}

Bounds LocationSettings::LocationBounds() const {
    // Without a collider the result is a default-constructed Bounds.
    return Collider ? Collider->WorldBounds() : Bounds{};
}

}  // namespace cr
