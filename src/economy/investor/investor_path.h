#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/types/reflection.h"

namespace cr {

class Transform;

// The investor's drive through a location: lane points of the car graph in driving order, and the one of them where
// he stops and waits.
struct InvestorPath {
    RECORD(InvestorPath)

    std::vector<Handle<Transform>> Waypoints;
    Handle<Transform> Target;

    // A path with no points is no path. Otherwise the stop is one of the points, and each point leads on to the next
    // on the graph, where they are lane points.
    void Validate() const;
};

}  // namespace cr
