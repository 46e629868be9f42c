#pragma once

#include "engine/core/math.h"

namespace cr {

class Transform;

// Copies of a vector with one component changed.
struct Vector2Extensions {
    static Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
    static Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }
    static Vec2 ChangeY(Vec2 v, float delta) { return {v.x, v.y + delta}; }
};

struct Vector3Extensions {
    static Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
    static Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
    static Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
    // These replace the component, as SetX and its kin do; callers rely on that.
    static Vec3 AddX(Vec3 v, float x) { return SetX(v, x); }
    static Vec3 AddY(Vec3 v, float y) { return SetY(v, y); }
    static Vec3 AddZ(Vec3 v, float z) { return SetZ(v, z); }
    static Vec3 MulX(Vec3 v, float factor) { return {v.x * factor, v.y, v.z}; }
    static Vec3 MulY(Vec3 v, float factor) { return {v.x, v.y * factor, v.z}; }
    static Vec3 MulZ(Vec3 v, float factor) { return {v.x, v.y, v.z * factor}; }
    static float Mid(Vec3 v) { return (v.x + v.y + v.z) / 3; }
    // Inside the box, whichever way round its corners are.
    static Vec3 Clamp(Vec3 point, const Bounds& bounds);
};

struct BoundsExtensions {
    // The largest full size of the box.
    static float GetMaximumRadius(const Bounds& bounds);
    // Each axis drawn in turn from the game's random source.
    static Vec3 RandomPointInBounds(const Bounds& bounds);
};

// Geometry on the ground and in space. Lengths of 0.00001 or less count as zero.
struct VectorExtensions {
    // From the game's random source: between x and y; inside a circle scaled to the radius; on a sphere.
    static float RandomBetween(Vec2 range);
    static Vec2 RandomPointOnCircle(float radius);
    static Vec3 RandomPointOnSphere(float radius);

    // Each coordinate held inside the box, the lower limit tested first.
    static Vec3 ClampInBounds(Vec3 point, const Bounds& bounds);
    // Each component raised to min, then lowered to max.
    static Vec3 ClampVector3(Vec3 vector, Vec3 min, Vec3 max);
    // The point, or the nearest point at `radius` from the centre when it is farther.
    static Vec2 ClampInRadius(Vec2 point, Vec2 center, float radius);
    static Vec3 ClampInRadius(Vec3 point, Vec3 center, float radius);
    // The vector, shortened to `radius` when it is longer.
    static Vec2 Direction(Vec2 vector, float radius);
    static Vec3 Direction(Vec3 vector, float radius);
    // `distance` along the way from a to b.
    static Vec3 LerpByDistance(Vec3 a, Vec3 b, float distance);
    static Vec3 NearestPointOnLine(Vec3 point, Vec3 linePoint, Vec3 lineDirection);
    // Where value lies along a to b, by projection; a and b must differ.
    static float InverseLerp(Vec3 value, Vec3 a, Vec3 b);
    // Degrees from +x toward +z, from 0 up to 360.
    static float GetAngleFromVector(Vec3 direction);
    // The signed axis of the largest component; ties go to the later axis.
    static Vec3 GetHighlights(Vec3 vector);
    // The direction from start to end, flattened unless the height counts (and then no longer of length one).
    static Vec3 CalculateDirection(Vec3 start, Vec3 end, bool considerHeight);
    // A stick's input as a direction in the world as the camera sees it, turned to the target's up.
    static Vec3 DirectionByCamera(Vec2 input, const Transform& target, const Transform& camera);
    static float MiddleValue(Vec2 v) { return (v.x + v.y) * 0.5f; }
    static float Sum(Vec3 v) { return v.x + v.y + v.z; }
    static Vec3 xy(Vec3 v) { return {v.x, v.y, 0}; }
    static Vec3 xz(Vec3 v) { return {v.x, 0, v.z}; }
    static Vec3 yz(Vec3 v) { return {0, v.y, v.z}; }
};

}  // namespace cr
