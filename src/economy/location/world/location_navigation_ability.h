#pragma once

#include <vector>

#include "economy/investor/investor_path.h"
#include "economy/location/location_unit.h"

namespace cr {

class CarWayPoint;

// The ways of the location: where idle people walk, where leaving people go, and the graph of lanes that cars find
// their routes on. Content checks at load that people have somewhere to go and that every route on the graph ends.
class LocationNavigationAbility : public Ability<LocationUnit> {
    REFLECTED(LocationNavigationAbility, Ability<LocationUnit>)

public:
    // Idle characters walk from one to another; workers appear at one of them.
    std::vector<Handle<Transform>> PatrolWayPoints;
    // Characters that leave the location walk to one of these and are gone.
    std::vector<Handle<Transform>> LeaveWayPoints;
    std::vector<Handle<CarWayPoint>> CarWayPoints;
    // Where the investor drives up and stops; a location without one has no visits.
    cr::InvestorPath InvestorPath;

    void Validate() const override;

private:
    // The greedy route from every node to every other arrives.
    void ValidateCarRoutes() const;
};

}  // namespace cr
