#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cr {

class IUnitManager;

// The location's points for walkers, as the location unit's navigation gives them; none when it has no such unit.
struct LocationPoints {
    static std::vector<Transform*> Patrol(const IUnitManager& unitManager);
    static std::vector<Transform*> Leave(const IUnitManager& unitManager);
    // A random one of the points other than `except`; null when there is none.
    static Transform* PickOther(const std::vector<Transform*>& points, const Transform* except = nullptr);
};

}  // namespace cr
