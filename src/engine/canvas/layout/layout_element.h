#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/layout/layout_source.h"

namespace cr {

// Overrules what an object asks of the layout that it is in. Negative values are not set.
class LayoutElement final : public CanvasElement, public ILayoutSource {
    REFLECTED(LayoutElement, CanvasElement)

public:
    Vec2 MinSize() const { return _min; }
    void SetMinSize(Vec2 size) { SetLayoutField(_min, size); }
    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vec2 size) { SetLayoutField(_preferred, size); }
    Vec2 FlexibleSize() const { return _flexible; }
    void SetFlexibleSize(Vec2 shares) { SetLayoutField(_flexible, shares); }

    // An ignored object keeps its own anchors and takes no room.
    static bool IsIgnored(const SceneObject& object);

    LayoutSize Measure(Axis axis) const override;
    Rank LayoutRank() const override { return Rank::Override; }

private:
    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignore = false;
};

}  // namespace cr
