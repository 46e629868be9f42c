#pragma once

#include "engine/canvas/rect_geometry.h"

namespace cr {

// What something asks for along one axis. A negative value leaves the answer to others.
struct LayoutSize {
    float Min = -1;
    float Preferred = -1;
    // Its share of the room that is left over.
    float Flexible = -1;

    LayoutSize OverruledBy(const LayoutSize& other) const {
        return {other.Min < 0 ? Min : other.Min, other.Preferred < 0 ? Preferred : other.Preferred,
                other.Flexible < 0 ? Flexible : other.Flexible};
    }
};

// A component with a say in its object's size. It calls MarkLayoutDirty when its answer changes.
class ILayoutSource {
public:
    enum class Rank { Graphic, Group, Override };

    virtual ~ILayoutSource() = default;

    // Widths are settled first, so a height may depend on the rectangle's width. It is asked several times a rebuild.
    virtual LayoutSize Measure(Axis axis) const = 0;
    // Of an object's sources, the highest that gives a value holds.
    virtual Rank LayoutRank() const { return Rank::Graphic; }
};

}  // namespace cr
