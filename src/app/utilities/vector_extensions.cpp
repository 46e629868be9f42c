/*
 * Clamps, samples and measures points and directions. The random functions advance the game's
 * shared random source, so the number and order of their draws affect what later callers get. The
 * radius functions for two and three dimensions share one template per operation, which keeps both
 * versions alike. Several functions test a length against Epsilon before dividing, so that a
 * near-zero vector gives a defined result instead of NaN.
 */
#include "app/utilities/vector_extensions.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/frame/engine.h"
#include "engine/scene/transform.h"

namespace cr {
namespace {

constexpr float Epsilon = 0.00001f;

template <class V>
V ClampToRadius(V point, V center, float radius) {
    const V offset = point - center;
    const float distance = glm::length(offset);
    if (distance <= radius) {
        return point;
    }
    // Only a negative radius or one below Epsilon gets here with so small a distance, and
    // returning the centre then avoids dividing by zero. Otherwise (6, 8) around the origin with
    // radius 5 has distance 10 and becomes (3, 4).
    return distance <= Epsilon ? center : center + offset / distance * radius;
}

template <class V>
V ShortenTo(V vector, float radius) {
    const float squared = glm::dot(vector, vector);
    // A zero vector passes the comparison for any radius, so it is returned before the division.
    return squared <= radius * radius ? vector : vector / std::sqrt(squared) * radius;
}

}  // namespace

Vec3 Vector3Extensions::Clamp(Vec3 point, const Bounds& bounds) {
    const Vec3 a = bounds.Center - bounds.Extents();
    const Vec3 b = bounds.Center + bounds.Extents();
    // glm::clamp needs a lower limit no greater than the upper one, and a negative size would swap
    // the corners.
    return glm::clamp(point, glm::min(a, b), glm::max(a, b));
}

float BoundsExtensions::GetMaximumRadius(const Bounds& bounds) {
    return std::max({bounds.Size.x, bounds.Size.y, bounds.Size.z});
}

Vec3 BoundsExtensions::RandomPointInBounds(const Bounds& bounds) {
    const Vec3 low = bounds.Center - bounds.Extents();
    const Vec3 high = bounds.Center + bounds.Extents();
    const float x = GameRandom().Range(low.x, high.x);
    const float y = GameRandom().Range(low.y, high.y);
    const float z = GameRandom().Range(low.z, high.z);
    return {x, y, z};
}

float VectorExtensions::RandomBetween(Vec2 range) {
    return GameRandom().Range(range.x, range.y);
}

Vec2 VectorExtensions::RandomPointOnCircle(float radius) {
    const Vec2 sample = GameRandom().InsideUnitCircle();
    const float length = glm::length(sample);
    // Dividing by the sample's own length moves it to the rim: (0.3, 0.4) with radius 10 becomes
    // (6, 8).
    return length <= Epsilon ? Vec2(0) : sample / length * radius;
}

Vec3 VectorExtensions::RandomPointOnSphere(float radius) {
    return GameRandom().OnUnitSphere() * radius;
}

Vec3 VectorExtensions::ClampInBounds(Vec3 point, const Bounds& bounds) {
    const Vec3 low = bounds.Center - bounds.Extents();
    const Vec3 high = bounds.Center + bounds.Extents();
    return {cr::Clamp(point.x, low.x, high.x), cr::Clamp(point.y, low.y, high.y), cr::Clamp(point.z, low.z, high.z)};
}

Vec3 VectorExtensions::ClampVector3(Vec3 vector, Vec3 min, Vec3 max) {
    const auto clamp = [](float value, float low, float high) {
        value = value < low ? low : value;
        // The upper limit is tested last and so wins when the two are crossed: 5 with low 8 and
        // high 3 gives 3.
        return value > high ? high : value;
    };
    return {clamp(vector.x, min.x, max.x), clamp(vector.y, min.y, max.y), clamp(vector.z, min.z, max.z)};
}

Vec2 VectorExtensions::ClampInRadius(Vec2 point, Vec2 center, float radius) {
    return ClampToRadius(point, center, radius);
}

Vec3 VectorExtensions::ClampInRadius(Vec3 point, Vec3 center, float radius) {
    return ClampToRadius(point, center, radius);
}

Vec2 VectorExtensions::Direction(Vec2 vector, float radius) {
    return ShortenTo(vector, radius);
}

Vec3 VectorExtensions::Direction(Vec3 vector, float radius) {
    return ShortenTo(vector, radius);
}

Vec3 VectorExtensions::LerpByDistance(Vec3 a, Vec3 b, float distance) {
    const float length = glm::length(b - a);
    return length <= Epsilon ? a : a + (b - a) / length * distance;
}

Vec3 VectorExtensions::NearestPointOnLine(Vec3 point, Vec3 linePoint, Vec3 lineDirection) {
    const float length = glm::length(lineDirection);
    const Vec3 unit = length <= Epsilon ? Vec3(0) : lineDirection / length;
    return linePoint + unit * glm::dot(point - linePoint, unit);
}

float VectorExtensions::InverseLerp(Vec3 value, Vec3 a, Vec3 b) {
    // The result is not held between 0 and 1: with a at the origin and b at (10, 0, 0), the value
    // (15, 3, 0) gives 150 / 100 = 1.5.
    return glm::dot(value - a, b - a) / glm::dot(b - a, b - a);
}

float VectorExtensions::GetAngleFromVector(Vec3 direction) {
    const float length = glm::length(direction);
    const Vec3 unit = length <= Epsilon ? Vec3(0) : direction / length;
    const float angle = std::atan2(unit.z, unit.x) * 57.29578f;
    // atan2 gives a negative angle for a negative z: (0, 0, -1) comes out as -90 and becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

Vec3 VectorExtensions::GetHighlights(Vec3 vector) {
    Vec3 axis(0);
    // Starting below every number lets y take over when x is NaN; a NaN in y or z fails its
    // comparison and is skipped.
    float best = -std::numeric_limits<float>::infinity();
    if (!std::isnan(vector.x)) {
        axis = vector.x >= 0 ? WorldRight : -WorldRight;
        best = std::abs(vector.x);
    }
    if (std::abs(vector.y) >= best) {
        axis = vector.y >= 0 ? WorldUp : -WorldUp;
        best = std::abs(vector.y);
    }
    if (std::abs(vector.z) >= best) {
        axis = vector.z >= 0 ? WorldForward : -WorldForward;
    }
    return axis;
}

Vec3 VectorExtensions::CalculateDirection(Vec3 start, Vec3 end, bool considerHeight) {
    Vec3 direction = (end - start) / glm::length(end - start);
    if (!considerHeight) {
        direction.y = 0;
    }
    return direction;
}

Vec3 VectorExtensions::DirectionByCamera(Vec2 input, const Transform& target, const Transform& camera) {
    const Vec3 seen = camera.Rotation() * Vec3(input.x, 0, input.y);
    const Vec3 cameraUp = camera.Up();
    const Vec3 targetUp = target.Up();
    // The seen direction is at right angles to the camera's up, so the rotation that takes this up
    // to the target's lays it in the target's ground plane. glm::rotation expects unit vectors,
    // hence the normalising.
    return glm::rotation(glm::normalize(cameraUp), glm::normalize(targetUp)) * seen;
}

}  // namespace cr
