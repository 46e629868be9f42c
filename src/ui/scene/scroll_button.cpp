/*
 * Arms a click at the press and raises it at the release, unless a drag disarmed it in between.
 */
#include "ui/scene/scroll_button.h"

namespace cr {

DESCRIBE(ScrollButton) {
    FIELD(_interactable);
}

void ScrollButton::OnPointerUp(const PointerEvent&) {
    // Disarmed before the call, so one press gives one click at most.
    if (std::exchange(_shouldRaiseEvent, false)) {
        OnClick.Invoke();
    }
}

bool ScrollButton::AcceptsDrag(const PointerEvent&) const {
    _shouldRaiseEvent = false;
    return false;
}

}  // namespace cr
