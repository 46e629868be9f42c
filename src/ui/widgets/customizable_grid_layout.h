#pragma once

#include "engine/canvas/canvas_element.h"

namespace cr {

// Puts the switched-on children in rows of `maxCount` cells of one size from its top left corner, after every frame,
// and takes the size of the cells that it fills. Zero cells a row keeps them all in one.
class CustomizableGridLayout : public CanvasElement {
    REFLECTED(CustomizableGridLayout, CanvasElement)

private:
    void OnLateFrame() override;

    Vec2 cellSize{100};
    int maxCount = 0;
};

}  // namespace cr
