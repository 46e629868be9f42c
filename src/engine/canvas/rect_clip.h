#pragma once

#include "engine/canvas/canvas_element.h"

namespace cr {

// Nothing in this subtree is drawn or hit outside the rectangle, but for canvases that are sorted alone.
class RectClip final : public CanvasElement {
    REFLECTED(RectClip, CanvasElement)

public:
    Rect ScreenRect() const { return GetRectTransform().ScreenRect(); }
};

}  // namespace cr
