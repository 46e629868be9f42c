/*
 * Holds the arithmetic that layouts share: which children count, how much room the padding leaves,
 * and where a block of children starts.
 */
#include "engine/canvas/layout/layout_group.h"

#include "engine/canvas/layout/layout_element.h"

namespace cr {

DESCRIBE(LayoutGroup) {
    FIELD(_padding);
    FIELD(_align);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (SceneObject* child : GetObject().Children()) {
        if (child->IsActiveSelf() && !LayoutElement::IsIgnored(*child)) {
            children.push_back(&RectTransform::Of(*child));
        }
    }
    return children;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return Along(GetRectTransform().Size() - _padding.Total(), axis);
}

float LayoutGroup::StartOffset(Axis axis, float size) const {
    const float edge = axis == Axis::Horizontal ? _padding.Left : _padding.Top;
    // With 300 of room, a block of 100, a left padding of 10 and centring, the start is 10 + 200 *
    // 0.5 = 110. A block larger than the room makes the difference negative and sticks out by the
    // same shares.
    return edge + (InnerSize(axis) - size) * Along(FractionFromTopLeft(_align), axis);
}

}  // namespace cr
