#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace cr {

// Puts the children in one line. A child with a Size of its own keeps it. Any other gets, along the line, what its
// text or layout asks for (less if room is short, more if it is flexible), and across the line all the room.
class LineLayout : public LayoutGroup {
    REFLECTED(LineLayout, LayoutGroup)

public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutField(_spacing, spacing); }

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : _direction(direction) {}

private:
    void ArrangeAlong(const std::vector<RectTransform*>& children);
    void ArrangeAcross(const std::vector<RectTransform*>& children);

    Axis _direction;
    float _spacing = 0;
    bool _equal = false;  // every child gets the same share of the line, whatever it asks for
};

class HorizontalLayout final : public LineLayout {
    REFLECTED(HorizontalLayout, LineLayout)

public:
    HorizontalLayout() : LineLayout(Axis::Horizontal) {}
};

class VerticalLayout final : public LineLayout {
    REFLECTED(VerticalLayout, LineLayout)

public:
    VerticalLayout() : LineLayout(Axis::Vertical) {}
};

}  // namespace cr
