#pragma once

#include <vector>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/layout/layout_source.h"

namespace cr {

// The base of components that place their object's children. A subclass answers Measure and Arrange.
class LayoutGroup : public CanvasElement, public ILayoutSource {
    REFLECTED(LayoutGroup, CanvasElement)

public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(Insets padding) { SetLayoutField(_padding, padding); }
    void SetChildAlignment(Alignment alignment) { SetLayoutField(_align, alignment); }

    // The active children that are not ignored, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Gives each of them its span along the axis through RectTransform::DriveSpan. Horizontal comes first.
    virtual void Arrange(Axis axis) = 0;

    Rank LayoutRank() const override { return Rank::Group; }

protected:
    void OnResized() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override { MarkLayoutDirty(); }

    // The room inside the padding.
    float InnerSize(Axis axis) const;
    // How far from the left or top edge something of this size starts, by the padding and the alignment.
    float StartOffset(Axis axis, float size) const;

private:
    Insets _padding;
    Alignment _align = Alignment::TopLeft;
};

}  // namespace cr
