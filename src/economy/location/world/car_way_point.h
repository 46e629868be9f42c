#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cr {

// A node of the location's car route graph: a point on a lane, and the points that a car may drive to next from it.
class CarWayPoint : public Component {
    REFLECTED(CarWayPoint, Component)

public:
    std::vector<Handle<CarWayPoint>> PossiblePathWayPoints;

    Vec3 Position() const { return GetTransform().Position(); }

    // The greedy route from one node to another: from each node on, the next that lies nearest the end and from
    // which the end can still be reached, for at most 1000 steps. It starts with `start`, and ends with `end` unless
    // the walk gave up, which a sound graph never makes it do.
    static std::vector<const CarWayPoint*> Route(const CarWayPoint& start, const CarWayPoint& end);
    // Steps of such routes while no node moves, as one route or a check of every route takes them: each node's
    // position is worked out once for all the steps, where a lone step works it out again.
    class Walk {
    public:
        // One step: of the nodes after `current`, the nearest to `end` from which `end` can be reached without
        // passing `current` again. Null when there is none.
        const CarWayPoint* NextTowards(const CarWayPoint& current, const CarWayPoint& end) const;

    private:
        unsigned _placing = NewSearch();
    };
    // Whether some way along the edges leads from `from` to `end`.
    static bool CanReach(const CarWayPoint& from, const CarWayPoint& end);

private:
    // Searches mark the nodes that they have seen with a number of their own, which spares them a set to fill.
    static unsigned NewSearch();
    static bool CanReach(const CarWayPoint& from, const CarWayPoint& end, unsigned search, unsigned placing);
    // The position, worked out once in each walk: a search asks for it over every edge that leads here, and
    // checking every route of a location asks some hundred thousand times.
    Vec3 PositionIn(unsigned placing) const;

    mutable unsigned _seenBy = 0;
    mutable unsigned _placedBy = 0;
    mutable Vec3 _place{0};
};

}  // namespace cr
