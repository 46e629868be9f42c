#pragma once

#include "engine/canvas/canvas_element.h"

namespace cr {

// Keeps a rectangle whose parent covers the screen clear of notches and rounded corners.
class SafeArea final : public CanvasElement {
    REFLECTED(SafeArea, CanvasElement)

private:
    void OnEnabled() override;
    void OnFrame() override;
};

}  // namespace cr
