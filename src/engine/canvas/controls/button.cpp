/*
 * Raises Clicked for a click on a usable button; the calls in _onClick are added to it as
 * listeners at creation.
 */
#include "engine/canvas/controls/button.h"

namespace cr {

DESCRIBE(Button) {
    FIELD(_onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        Clicked.Invoke();
    }
}

void Button::OnCreated() {
    for (const MethodCall& call : _onClick) {
        Clicked.AddListener(this, [call] { call.Invoke(); });
    }
}

}  // namespace cr
