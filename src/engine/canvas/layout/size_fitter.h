#pragma once

#include "engine/canvas/canvas_element.h"

namespace cr {

// Makes a rectangle as large as its text or its layout asks. It grows away from its pivot.
class SizeFitter final : public CanvasElement {
    REFLECTED(SizeFitter, CanvasElement)

public:
    bool Fits(Axis axis) const { return IsEnabled() && (axis == Axis::Horizontal ? _width : _height); }
    void Fit(Axis axis);

private:
    void OnResized() override { MarkLayoutDirty(); }

    bool _width = false;
    bool _height = false;
};

}  // namespace cr
