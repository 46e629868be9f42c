#pragma once

#include "engine/scene/component.h"

namespace cr {

// Marks a point of a path in a scene, for whoever lays the paths out. The game reads only its transform.
class Waypoint : public Component {
    REFLECTED(Waypoint, Component)

private:
    bool _debugMode = false;  // shows the point while a scene is edited
};

}  // namespace cr
