/*
 * Passes each curtain call to one UIElement and returns its tasks as they are, keeping no fade
 * state here.
 */
#include "ui/loading/curtain.h"

#include "ui/elements/ui_element.h"

namespace cr {

DESCRIBE(Curtain) {
    FIELD(_uiElement);
}

Task<> Curtain::Show() {
    return _uiElement->Show();
}

Task<> Curtain::Hide() {
    return _uiElement->Hide();
}

void Curtain::ShowImmediate() {
    _uiElement->ShowImmediate();
}

void Curtain::HideImmediate() {
    _uiElement->HideImmediate();
}

}  // namespace cr
