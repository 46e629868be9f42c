#pragma once

#include <vector>

#include "engine/core/math.h"

namespace cr {

enum class NavPathStatus {
    Complete,
    Partial,  // ends as near to the goal as one can get
    Invalid,  // the start or the goal is far from any walkable ground
};

// A way over the navigation mesh: straight lines between corners, the first of which is the start.
struct NavPath {
    NavPathStatus Status = NavPathStatus::Invalid;
    std::vector<Vec3> Corners;
};

}  // namespace cr
