#include "ui/widgets/adaptive_container.h"

#include "engine/canvas/canvas.h"

namespace cr {
namespace {

bool Has(auto flags, auto flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace

DESCRIBE(AdaptiveContainer) {
    FIELD(_sides);
    FIELD(_updateMode);
}

void AdaptiveContainer::OnEnabled() {
    Base::OnEnabled();
    Resize(UpdateMode::Enabled);
}

void AdaptiveContainer::Resize(UpdateMode mode) {
    if ((static_cast<int>(mode) & ~static_cast<int>(_updateMode)) != 0) {
        return;
    }
    const ScreenInfo& screen = Engine::Current().Screen();
    // A turn of the phone changes the size, and a notch that moves changes the insets.
    if (screen.Size() == _lastScreenSize && screen.SafeInsets == _lastSafeInsets) {
        return;
    }
    Fit();
    _lastScreenSize = screen.Size();
    _lastSafeInsets = screen.SafeInsets;
}

void AdaptiveContainer::Fit() {
    // The insets are pixels, and the rectangle is in canvas units.
    const Vec4 insets = Engine::Current().Screen().SafeInsets / Canvas::ScaleFactor();
    const float left = Has(_sides, IndentSide::Left) ? insets[0] : 0;
    const float bottom = Has(_sides, IndentSide::Bottom) ? insets[1] : 0;
    const float right = Has(_sides, IndentSide::Right) ? insets[2] : 0;
    const float top = Has(_sides, IndentSide::Top) ? insets[3] : 0;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(Anchors::Stretch());
    rect.SetOffsets({left, bottom}, {-right, -top});
}

}  // namespace cr
