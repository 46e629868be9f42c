#pragma once

namespace cr {

class Transform;

// The rectangle of a location that the camera keeps its view in, in the local frame of the object that gives it.
// That object's rotation is the camera's too. The location's bounds ability gives it; the camera takes each one that
// finishes initializing.
class ILocationBounds {
public:
    virtual ~ILocationBounds() = default;

    virtual const Transform& BoundsFrame() const = 0;
    virtual float XMin() const = 0;
    virtual float XMax() const = 0;
    virtual float ZMin() const = 0;
    virtual float ZMax() const = 0;
};

}  // namespace cr
