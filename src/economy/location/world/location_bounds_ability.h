#pragma once

#include "economy/location/location_unit.h"
#include "world/camera/i_location_bounds.h"

namespace cr {

// The rectangle of the location that the camera keeps its view in. The figures are in the location unit's own frame,
// whose turn the camera takes as well, so that the rectangle can lie along the streets while the city is seen at an
// angle.
class LocationBoundsAbility : public Ability<LocationUnit>, public ILocationBounds {
    REFLECTED(LocationBoundsAbility, Ability<LocationUnit>)

public:
    const Transform& BoundsFrame() const override { return Unit().GetTransform(); }
    float XMin() const override { return _xMin; }
    float XMax() const override { return _xMax; }
    float ZMin() const override { return _zMin; }
    float ZMax() const override { return _zMax; }

    // The corners on the ground, in the world: left and right are the x ends, top and bottom the z ends.
    Vec3 LT() const { return Corner(_xMin, _zMax); }
    Vec3 LB() const { return Corner(_xMin, _zMin); }
    Vec3 RT() const { return Corner(_xMax, _zMax); }
    Vec3 RB() const { return Corner(_xMax, _zMin); }

    // The camera's range along z always holds the middle line z = 0, so the rectangle must too.
    void Validate() const override;

private:
    // A maximum below its minimum is raised to it.
    void Construct() override;
    Vec3 Corner(float x, float z) const { return BoundsFrame().TransformPoint({x, 0, z}); }

    float _zMax = 0;
    float _zMin = 0;
    float _xMax = 0;
    float _xMin = 0;
};

}  // namespace cr
