#pragma once

#include "engine/content/json.h"
#include "engine/core/math.h"

namespace cr {

enum class Axis { Horizontal, Vertical };

inline Axis OtherAxis(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}
inline float& Along(Vec2& vector, Axis axis) {
    return vector[static_cast<int>(axis)];
}
inline float Along(const Vec2& vector, Axis axis) {
    return vector[static_cast<int>(axis)];
}

// Nine places in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the top left to (1, 1) at the bottom right.
Vec2 FractionFromTopLeft(Alignment alignment);

// Distances inward from four edges. Content writes one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    // Both edges together.
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }

    static Insets FromJson(const Json& json);
    Json ToJson() const;
    bool operator==(const Insets&) const = default;
};

// The part of its parent that a rectangle holds on to, from (0, 0) at the bottom left to (1, 1). Content writes an
// Alignment, "Stretch", "StretchTop", "StretchBottom", "StretchLeft", "StretchRight" (along that edge), "StretchX",
// "StretchY" (through the middle), a point [x, y] or [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};

    static Anchors Stretch() { return {Vec2(0), Vec2(1)}; }
    static Anchors At(Alignment place);

    Vec2 Span() const { return Max - Min; }
    Vec2 Middle() const { return (Min + Max) * 0.5f; }

    static Anchors FromJson(const Json& json);
    Json ToJson() const;
    bool operator==(const Anchors&) const = default;
};

}  // namespace cr
