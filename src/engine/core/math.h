#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward, in metres. Angles are in degrees.
// The build defines GLM_FORCE_CTOR_INIT: vectors start as zero, rotations and matrices as the identity.
namespace cr {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

inline constexpr Vec3 WorldRight{1, 0, 0};
inline constexpr Vec3 WorldUp{0, 1, 0};
inline constexpr Vec3 WorldForward{0, 0, 1};

// Channels run from 0 to 1. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // "#RRGGBB" or "#RRGGBBAA"; ToHex leaves out the alpha of an opaque colour.
    static std::optional<Color> Parse(std::string_view text);
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

// An upright rectangle, from its corner of least x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    // The lower edges belong to the rectangle, the upper ones do not.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;
    Rect Expanded(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = WorldForward;  // of length one

    Vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

// A box along the axes.
struct Bounds {
    Vec3 Center{0};
    Vec3 Size{0};

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 Extents() const { return Size * 0.5f; }
    Vec3 Min() const { return Center - Extents(); }
    Vec3 Max() const { return Center + Extents(); }

    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    // How far along the ray the box begins: zero from inside, empty for a miss.
    std::optional<float> Raycast(const Ray& ray) const;

    void Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other);
    // The least box along the axes that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

// The points p with dot(Normal, p) + Distance == 0. The default is the ground.
struct Plane {
    Vec3 Normal = WorldUp;
    float Distance = 0;

    static Plane Through(Vec3 point, Vec3 normal);

    float SignedDistance(Vec3 point) const { return glm::dot(Normal, point) + Distance; }
    // How far along the ray the plane is; empty when the ray runs beside it or away from it.
    std::optional<float> Raycast(const Ray& ray) const;
};

// Numbers. Unlike std::clamp, Clamp accepts crossed limits and tests the lower one first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
template <class T>
constexpr T Clamp01(T value) {
    return Clamp<T>(value, 0, 1);
}
// The value wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

// Whole numbers. Casts saturate at the type's limits, and NaN gives zero.
template <class Integer>
constexpr Integer SaturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}
double RoundHalfToEven(double value, int decimals = 0);
int RoundToInt(double value);  // halves go to the even neighbour
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

// Blends of numbers, vectors and colours. Lerp and Slerp hold t between 0 and 1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
template <class T>
    requires(std::is_class_v<T> || std::is_same_v<T, double>)
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Quat Slerp(Quat from, Quat to, float t);
float SmoothStep(float from, float to, float t);
// Where the value lies between the two, from 0 to 1; zero when they are equal.
float InverseLerp(float from, float to, float value);

// Approaching a target without overshooting it. SmoothDamp keeps its speed in `velocity` between calls.
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

// Vectors. Normalized gives zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampMagnitude(Vec2 vector, float maxLength);
Vec3 ClampMagnitude(Vec3 vector, float maxLength);
inline float SqrMagnitude(Vec2 vector) {
    return glm::dot(vector, vector);
}
inline float SqrMagnitude(Vec3 vector) {
    return glm::dot(vector, vector);
}
float AngleBetween(Vec3 a, Vec3 b);

// Rotations. Euler rolls about z, then pitches about x, then yaws about y; a yaw of 90 turns +z to +x.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z to `forward`, with +y as near to `up` as it can be. A zero direction gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);
float AngleBetween(Quat a, Quat b);

// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace cr
