/*
 * Reflects the investor's path and checks it, first the stop and then each neighbouring pair of
 * points.
 */
#include "economy/investor/investor_path.h"

#include <algorithm>

#include "economy/location/world/car_way_point.h"
#include "engine/scene/transform.h"

namespace cr {

DESCRIBE(InvestorPath) {
    FIELD(Waypoints);
    FIELD(Target);
}

void InvestorPath::Validate() const {
    if (Waypoints.empty()) {
        return;
    }
    Require(Target && std::ranges::find(Waypoints, Target) != Waypoints.end(),
            "The investor's stop must be one of his waypoints");
    // Three points give the pairs 0-1 and 1-2, and a single point gives none.
    for (size_t i = 0; i + 1 < Waypoints.size(); ++i) {
        const auto* from = Waypoints[i]->GetComponent<CarWayPoint>();
        const auto* to = Waypoints[i + 1]->GetComponent<CarWayPoint>();
        const auto leadsOn = [to](const Handle<CarWayPoint>& next) { return next.Get() == to; };
        // The link must lead forward; a pair with a point that has no CarWayPoint passes
        // unchecked.
        Require(!from || !to || std::ranges::any_of(from->PossiblePathWayPoints, leadsOn),
                "The investor's path leaves the lanes after " + Waypoints[i]->GetObject().Name());
    }
}

}  // namespace cr
