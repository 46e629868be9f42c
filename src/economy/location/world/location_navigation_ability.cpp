#include "economy/location/world/location_navigation_ability.h"

#include <unordered_map>

#include "economy/location/world/car_way_point.h"
#include "engine/core/format.h"

namespace cr {

DESCRIBE(LocationNavigationAbility) {
    FIELD(PatrolWayPoints);
    FIELD(LeaveWayPoints);
    FIELD(CarWayPoints);
    FIELD(InvestorPath);
}

void LocationNavigationAbility::Validate() const {
    Require(PatrolWayPoints.size() >= 2, "A patrol needs two PatrolWayPoints at least");
    Require(!LeaveWayPoints.empty(), "Leaving needs a LeaveWayPoint");
    Require(!CarWayPoints.empty(), "Cars need CarWayPoints");
    ValidateCarRoutes();
    InvestorPath.Validate();
}

// A step of the walk depends only on where it stands and where it goes, so each node needs walking from only once
// for each end: a walk fails exactly when it meets a node with no step or comes back to a node.
void LocationNavigationAbility::ValidateCarRoutes() const {
    const CarWayPoint::Walk walker;
    for (const CarWayPoint* end : CarWayPoints) {
        Require(end, "A CarWayPoint is missing");
        std::unordered_map<const CarWayPoint*, bool> arrives{{end, true}};
        for (const CarWayPoint* start : CarWayPoints) {
            std::vector<const CarWayPoint*> walk;
            const CarWayPoint* point = start;
            while (point && !arrives.contains(point)) {
                arrives[point] = false;  // until the walk is seen to arrive; a return here is a circle
                walk.push_back(point);
                point = walker.NextTowards(*point, *end);
            }
            if (!point || !arrives[point]) {
                throw Error(Format("The car route from {0} to {1} does not arrive", start->GetObject().Name(),
                                   end->GetObject().Name()));
            }
            for (const CarWayPoint* walked : walk) {
                arrives[walked] = true;
            }
        }
    }
}

}  // namespace cr
