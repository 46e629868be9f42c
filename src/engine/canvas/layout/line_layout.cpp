/*
 * Measures and places children in a row or column. Measure combines what the children ask for, and
 * Arrange gives each child its span, one axis per call. Both rely on WishOf, which weighs a
 * child's own size, its layout element and its content. Along the line the sizes depend on all
 * children together; across it each child is sized alone.
 */
#include "engine/canvas/layout/line_layout.h"

#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/canvas/layout/size_fitter.h"

namespace cr {

namespace {

// What a child asks of the line, and whether it wants no more than that.
struct ChildWish : LayoutSize {
    bool IsExact = false;
};

ChildWish WishOf(const RectTransform& child, Axis axis) {
    const auto* fitter = child.GetComponent<SizeFitter>();
    const bool isFitted = fitter && fitter->Fits(axis);
    const float fixed = isFitted ? 0 : Along(child.FixedSize(), axis);
    const auto* element = child.GetComponent<LayoutElement>();
    const LayoutSize given = element && element->IsEnabled() ? element->Measure(axis) : LayoutSize{};

    // A fixed size above 0 stands in for the content, which is then not measured. On a fitted axis
    // it was zeroed above, so the content decides.
    LayoutSize size =
        fixed > 0 ? LayoutSize{fixed, fixed, 0}.OverruledBy(given) : MeasureContent(child.GetObject(), axis);
    // Preferred is raised to Min first, so that a fitted child, whose Min becomes Preferred, never
    // ends up below its least size.
    size.Preferred = std::max(size.Preferred, size.Min);
    size.Min = isFitted ? size.Preferred : size.Min;
    return {size, (isFitted || fixed > 0 || given.Preferred >= 0) && size.Flexible == 0};
}

}  // namespace

DESCRIBE(LineLayout) {
    FIELD(_spacing);
    FIELD(_equal);
}

DESCRIBE(HorizontalLayout) {}

DESCRIBE(VerticalLayout) {}

LayoutSize LineLayout::Measure(Axis axis) const {
    const std::vector<RectTransform*> children = LayoutChildren();
    Vec2 sum(0);  // of the least and the preferred sizes
    Vec2 largest(0);
    for (const RectTransform* child : children) {
        const ChildWish wish = WishOf(*child, axis);
        sum += Vec2(wish.Min, wish.Preferred);
        largest = glm::max(largest, Vec2(wish.Min, wish.Preferred));
    }
    // With wishes of 30, 50 and 40 and a spacing of 10, the line asks for 120 + 20 = 140, or 50 *
    // 3 + 20 = 170 if equal. Across the line the largest child decides.
    Vec2 size = largest;
    if (axis == _direction && !children.empty()) {
        const auto count = static_cast<float>(children.size());
        size = (_equal ? largest * count : sum) + _spacing * (count - 1);
    }
    size += Along(Padding().Total(), axis);
    return {size[0], size[1], 0};
}

void LineLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (axis == _direction) {
        ArrangeAlong(children);
    } else {
        ArrangeAcross(children);
    }
}

void LineLayout::ArrangeAlong(const std::vector<RectTransform*>& children) {
    std::vector<LayoutSize> wishes;
    LayoutSize total{0, 0, 0};
    for (const RectTransform* child : children) {
        const LayoutSize& wish = wishes.emplace_back(_equal ? LayoutSize{0, 0, 1} : WishOf(*child, _direction));
        total = {total.Min + wish.Min, total.Preferred + wish.Preferred, total.Flexible + wish.Flexible};
    }
    const float gaps = _spacing * (static_cast<float>(children.size()) - 1);
    const float room = InnerSize(_direction) - gaps;
    // When room is short, each child gives up the same fraction of what lies between its least and
    // preferred size: totals of 100 and 200 in a room of 150 put each one halfway.
    const float granted = InverseLerp(total.Min, total.Preferred, room);
    const float perShare = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0f) / total.Flexible : 0;
    const auto sizeOf = [&](const LayoutSize& wish) {
        return Lerp(wish.Min, wish.Preferred, granted) + wish.Flexible * perShare;
    };

    float inset = StartOffset(_direction, sizeOf(total) + gaps);
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->DriveSpan(_direction, inset, sizeOf(wishes[i]));
        inset += sizeOf(wishes[i]) + _spacing;
    }
}

void LineLayout::ArrangeAcross(const std::vector<RectTransform*>& children) {
    const Axis axis = OtherAxis(_direction);
    for (RectTransform* child : children) {
        const ChildWish wish = WishOf(*child, axis);
        // In a room of 50, an exact child that prefers 80 gets 50 if its least size is 20, but
        // keeps 80 if that is its least size too.
        const float size =
            std::max(wish.Min, wish.IsExact ? std::min(wish.Preferred, InnerSize(axis)) : InnerSize(axis));
        child->DriveSpan(axis, StartOffset(axis, size), size);
    }
}

}  // namespace cr
