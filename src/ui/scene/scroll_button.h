#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/component.h"

namespace cr {

// A button inside a scrolling list: a touch that scrolls the list does not click it. It leaves every drag to the
// list.
class ScrollButton : public Component, public IPressHandler, public IDragHandler {
    REFLECTED(ScrollButton, Component)

public:
    DisposableAction<> OnClick;

    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

    void OnPointerDown(const PointerEvent&) override { _shouldRaiseEvent = _interactable; }
    void OnPointerUp(const PointerEvent&) override;
    // A drag clears the click, and goes on to the list.
    bool AcceptsDrag(const PointerEvent&) const override;
    void OnDrag(const PointerEvent&) override { _shouldRaiseEvent = false; }

private:
    bool _interactable = true;
    mutable bool _shouldRaiseEvent = false;
};

}  // namespace cr
