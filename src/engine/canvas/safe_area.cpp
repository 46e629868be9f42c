/*
 * Anchors the rectangle to its parent's edges once, when enabled, then sets its offsets anew each
 * frame from the screen's safe insets.
 */
#include "engine/canvas/safe_area.h"

#include "engine/canvas/canvas.h"

namespace cr {

DESCRIBE(SafeArea) {}

void SafeArea::OnEnabled() {
    Base::OnEnabled();
    GetRectTransform().SetAnchors(Anchors::Stretch());
    OnFrame();
}

void SafeArea::OnFrame() {
    const Vec4 insets = Engine::Current().Screen().SafeInsets / Canvas::ScaleFactor();
    // The upper right corner moves inwards, so its offsets are negative.
    GetRectTransform().SetOffsets({insets[0], insets[1]}, {-insets[2], -insets[3]});
}

}  // namespace cr
