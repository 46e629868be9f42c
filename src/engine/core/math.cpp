/*
 * Implements the number, colour, vector, rotation and box helpers on top of glm. Three templates
 * do the work that numbers and vectors share: finding a direction, taking a limited step and
 * following a spring. The public overloads forward to them, and rotations are built from axis
 * turns or from three perpendicular axes. Nothing is remembered between calls; a spring's velocity
 * is held by the caller.
 */
#include "engine/core/math.h"

#include <charconv>

#include <fmt/format.h>

namespace cr {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxDelta) {
    const float distance = glm::length(target - current);
    // From 0 towards 10 with a limit of 3 this gives 3. The test for zero distance avoids 0 / 0
    // when maxDelta is negative.
    return distance <= maxDelta || distance == 0 ? target : current + (target - current) / distance * maxDelta;
}

// A critically damped spring, solved exactly.
template <class Vector>
Vector SpringTowards(Vector current, Vector target, Vector& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps the stiffness finite when smoothTime is zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vector offset = current - target;
    const Vector drift = (velocity + offset * stiffness) * deltaTime;
    const Vector remaining = (offset + drift) * decay;
    // A negative product means that the offset now points the other way, so the target was passed:
    // stop on it and drop the speed.
    if (glm::dot(offset, remaining) < 0) {
        velocity = Vector(0);
        return target;
    }
    // This is the rate of change of `remaining`, so the next call continues the same curve even
    // when time steps vary.
    velocity = (velocity - drift * stiffness) * decay;
    return target + remaining;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so anything short of the end
    // is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Adds an opaque alpha so that the same shifts serve both lengths: FF8000 becomes FF8000FF.
    if (text.size() == 7) {
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string text = fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
    // The rounded byte decides, so an alpha of 0.999 counts as opaque.
    return byte(a) == 255 ? text.substr(0, 7) : text;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Holding the upper corner at or above `min` gives separate rectangles a size of zero, not a
    // negative one.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Each axis narrows the stretch of the ray that lies inside the box, and a hit needs some of
    // it left. Starting at zero ignores what is behind the origin. From z = -5 along +z, a box of
    // size 2 around zero gives enter 4 and leave 6.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.Origin[axis];
        const float toMax = Max()[axis] - ray.Origin[axis];
        const float speed = ray.Direction[axis];
        if (speed != 0) {
            enter = std::max(enter, std::min(toMin / speed, toMax / speed));
            leave = std::min(leave, std::max(toMin / speed, toMax / speed));
        } else if (toMin > 0 || toMax < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 size(0);
    // Each column shows where an axis goes, and absolute values add up its reach. A size of (2, 4,
    // 6) turned 90 degrees about y becomes (6, 4, 2).
    for (int axis = 0; axis < 3; ++axis) {
        size += glm::abs(Vec3(matrix[axis])) * Size[axis];
    }
    return {Vec3(matrix * Vec4(Center, 1)), size};
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
    return {Normalized(normal), -glm::dot(Normalized(normal), point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(Normal, ray.Direction);
    if (std::abs(approach) < 1e-7f) {
        return std::nullopt;
    }
    // From 10 above the ground, looking straight down, this is -10 / -1 = 10.
    const float distance = -SignedDistance(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

float Repeat(float value, float length) {
    // Rounding down also brings negative values into range: -30 with a length of 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself; that and NaN become zero.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

double RoundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Doubles of 1e16 and beyond have no fraction left to round.
    return std::abs(value) < 1e16 ? std::nearbyint(value * scale) / scale : value;
}

int RoundToInt(double value) {
    return SaturatingCast<int>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return SaturatingCast<int>(std::floor(value));
}

int CeilToInt(double value) {
    return SaturatingCast<int>(std::ceil(value));
}

int TruncateToInt(double value) {
    return SaturatingCast<int>(value);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    return StepTowards(current, target, maxDelta);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    return StepTowards(current, target, maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    return StepTowards(current, target, maxDelta);
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = AngleBetween(current, target);
    // The blend factor is the share of the turn allowed: 30 of 90 degrees gives a third.
    return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SpringTowards(current, target, velocity, smoothTime, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return SpringTowards(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return SpringTowards(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return DirectionOf(vector);
}

Vec3 Normalized(Vec3 vector) {
    return DirectionOf(vector);
}

Vec2 ClampMagnitude(Vec2 vector, float maxLength) {
    // A step from zero is at most maxLength long: (3, 4) limited to 1 gives (0.6, 0.8), and
    // shorter vectors come back unchanged.
    return StepTowards(Vec2(0), vector, maxLength);
}

Vec3 ClampMagnitude(Vec3 vector, float maxLength) {
    return StepTowards(Vec3(0), vector, maxLength);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // This needs no unit vectors and stays accurate near 0 and 180 degrees. Adding zero turns a
    // product of -0 into +0, without which a zero vector could give 180.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * RadiansToDegrees;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, WorldUp) * AngleAxis(degrees.x, WorldRight) * AngleAxis(degrees.z, WorldForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The horizontal length of the turned forward axis. Pitch compares it with that axis's height,
    // and yaw is the axis's horizontal direction.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    // Yaw and roll would both come from values near zero here, so yaw is read from the turned
    // right axis and roll is set to zero.
    if (level < 1e-4f) {
        // Looking straight up or down, roll and yaw are the same turn.
        radians = Vec3(radians.x, std::atan2(-axes[0].z, axes[0].x), 0);
    }
    // Without the snap to zero, rounding noise just below zero would wrap to almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * RadiansToDegrees, 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::normalize(glm::angleAxis(degrees * DegreesToRadians, Normalized(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return glm::identity<Quat>();
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes, so a right axis is derived from
    // WorldRight, or from WorldUp when z is itself close to WorldRight.
    if (x == Vec3(0)) {
        x = std::abs(z.x) < 0.9f ? Normalized(WorldRight - z * z.x) : Normalized(glm::cross(WorldUp, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180 degrees.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation, and the position, written
    // afterwards, stays unscaled.
    for (int axis = 0; axis < 3; ++axis) {
        matrix[axis] *= scale[axis];
    }
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace cr
