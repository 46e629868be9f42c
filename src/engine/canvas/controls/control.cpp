/*
 * Keeps pressed and hover flags from pointer events and turns them into a tint. The handlers
 * update a flag and then call ShowState, which works out the tint afresh from the whole state.
 */
#include "engine/canvas/controls/control.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"

namespace cr {

DESCRIBE(Control) {
    FIELD(_interactable);
    FIELD(_tinted).Optional();
    FIELD(_pressedTint);
    FIELD(_disabledTint);
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

bool Control::IsUsable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(GetObject()).Interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
    // A press that starts on an unusable control never counts as pressed, even if the control
    // becomes usable before the release.
    _isPressed = IsUsable();
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
    ShowState();
}

void Control::OnPointerEnter(const PointerEvent&) {
    _isPointerInside = true;
    ShowState();
}

void Control::OnPointerExit(const PointerEvent&) {
    _isPointerInside = false;
    ShowState();
}

void Control::OnEnabled() {
    Base::OnEnabled();
    ShowState();
}

void Control::OnDisabled() {
    // Cleared so that a control disabled in the middle of a press does not come back with the
    // pressed tint.
    _isPressed = _isPointerInside = false;
    ShowState();
}

void Control::ShowState() {
    if (Graphic* graphic = _tinted ? _tinted.Get() : GetComponent<Graphic>()) {
        // Sliding off a pressed control restores white and sliding back tints it again, as leaving
        // does not clear _isPressed.
        const Color usableTint = _isPressed && _isPointerInside ? _pressedTint : Color::White();
        graphic->SetTint(_interactable ? usableTint : _disabledTint);
    }
}

}  // namespace cr
