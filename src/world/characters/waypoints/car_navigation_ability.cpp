/*
 * Turns two places into a drivable list of transforms: each end is matched to the nearest stored
 * lane point, and CarWayPoint::Route links the two. The points are copied once in Initialize, so a
 * lane added to the location afterwards plays no part.
 */
#include "world/characters/waypoints/car_navigation_ability.h"

#include "economy/location/world/car_way_point.h"
#include "economy/location/world/location_navigation_ability.h"
#include "framework/filters/unit_manager.h"

namespace cr {

DESCRIBE(CarNavigationAbility) {}

std::vector<Handle<Transform>> CarNavigationAbility::GetPath(const Transform& start, const Transform& target) const {
    const CarWayPoint* from = Closest(start.Position());
    const CarWayPoint* to = Closest(target.Position());
    std::vector<Handle<Transform>> path;
    if (!from || !to) {
        return path;
    }
    for (const CarWayPoint* point : CarWayPoint::Route(*from, *to)) {
        path.emplace_back(point->GetTransform());
    }
    return path;
}

void CarNavigationAbility::Initialize() {
    const LocationUnit* location = _unitManager->GetUnit<LocationUnit>();
    const auto* navigation = location ? location->GetAbility<LocationNavigationAbility>() : nullptr;
    // Without a location or its navigation the list is empty, so Closest finds nothing and GetPath
    // returns an empty path.
    _wayPoints = navigation ? navigation->CarWayPoints : std::vector<Handle<CarWayPoint>>{};
}

const CarWayPoint* CarNavigationAbility::Closest(Vec3 position) const {
    const CarWayPoint* closest = nullptr;
    float closestDistance = INFINITY;
    for (const CarWayPoint* point : _wayPoints) {
        if (!point) {
            continue;
        }
        // Squared distances rank the points just as real ones do, 9 before 16 as 3 before 4, and
        // save a square root per point.
        const Vec3 offset = point->Position() - position;
        if (const float distance = glm::dot(offset, offset); distance < closestDistance) {
            closest = point;
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace cr
