#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cr {

class Collider;
class Waypoint;

// The outline of a location as a scene lays it out: a collider around its streets and its patrol points.
class LocationSettings : public Component {
    REFLECTED(LocationSettings, Component)

public:
    Handle<cr::Collider> Collider;
    std::vector<Handle<Waypoint>> WayPoints;

    // The world box around the collider; empty without one.
    Bounds LocationBounds() const;
};

}  // namespace cr
