#pragma once

#include <cstdint>
#include <vector>

#include "economy/business/business.h"

namespace cr {

// The spots where the guards of a business stand, taken and let go one at a time. A business has at most 32.
class DefencePositionsAbility : public Ability<Business> {
    REFLECTED(DefencePositionsAbility, Ability<Business>)

public:
    // The first free spot, or null when all are taken.
    Transform* TakePosition();
    // A spot that is not one of these is ignored.
    void ReleasePosition(const Transform* position);
    bool IsPositionTaken(int index) const;
    const std::vector<Handle<Transform>>& PatrolWaypoints() const { return _defencePositions; }

private:
    std::vector<Handle<Transform>> _defencePositions;
    std::uint32_t _taken = 0;
};

}  // namespace cr
