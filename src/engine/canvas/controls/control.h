#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer/pointer_handlers.h"

namespace cr {

class Graphic;

// The base of what the player operates. It tints a graphic while it is pressed or not interactable.
class Control : public CanvasElement, public IPressHandler, public IHoverHandler {
    REFLECTED(Control, CanvasElement)

public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, active, and in no canvas group that forbids it.
    bool IsUsable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowState();

    bool _interactable = true;
    Handle<Graphic> _tinted;  // the object's own graphic, unless given
    Color _pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color _disabledTint{0.6f, 0.6f, 0.6f, 1};
    bool _isPressed = false;
    bool _isPointerInside = false;
};

}  // namespace cr
