/*
 * Reads the waypoint lists from the location unit's navigation ability, drops the empty handles
 * and picks at random among the rest. A missing unit or ability gives an empty list, which
 * PickOther turns into null, so callers have one case to handle.
 */
#include "world/characters/behaviours/location_points.h"

#include "app/utilities/collection_extensions.h"
#include "economy/location/world/location_navigation_ability.h"
#include "framework/filters/unit_manager.h"

namespace cr {
namespace {

std::vector<Transform*> Live(const std::vector<Handle<Transform>>& points) {
    std::vector<Transform*> live;
    for (Transform* point : points) {
        if (point) {
            live.push_back(point);
        }
    }
    return live;
}

const LocationNavigationAbility* NavigationOf(const IUnitManager& unitManager) {
    const LocationUnit* location = unitManager.GetUnit<LocationUnit>();
    return location ? location->GetAbility<LocationNavigationAbility>() : nullptr;
}

}  // namespace

std::vector<Transform*> LocationPoints::Patrol(const IUnitManager& unitManager) {
    const LocationNavigationAbility* navigation = NavigationOf(unitManager);
    return navigation ? Live(navigation->PatrolWayPoints) : std::vector<Transform*>{};
}

std::vector<Transform*> LocationPoints::Leave(const IUnitManager& unitManager) {
    const LocationNavigationAbility* navigation = NavigationOf(unitManager);
    return navigation ? Live(navigation->LeaveWayPoints) : std::vector<Transform*>{};
}

// From points A and B with A excepted the pick is B; from A alone it is null. The emptiness check
// comes first, so the random draw always has a point to choose.
Transform* LocationPoints::PickOther(const std::vector<Transform*>& points, const Transform* except) {
    std::vector<Transform*> others;
    std::ranges::copy_if(points, std::back_inserter(others),
                         [except](const Transform* point) { return point != except; });
    return others.empty() ? nullptr : CollectionExtensions::RandomOne(others);
}

}  // namespace cr
