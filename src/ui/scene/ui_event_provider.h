#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/component.h"

namespace cr {

// Passes the pointer's presses and drags on its object to whoever listens, for objects whose owner lies elsewhere.
class UIEventProvider : public Component, public IPressHandler, public IDragHandler {
    REFLECTED(UIEventProvider, Component)

public:
    DisposableAction<const PointerEvent&> BeginDragEvent;
    DisposableAction<const PointerEvent&> DragEvent;
    DisposableAction<const PointerEvent&> EndDragEvent;
    DisposableAction<const PointerEvent&> PointerDownEvent;
    DisposableAction<const PointerEvent&> PointerUpEvent;

    void OnBeginDrag(const PointerEvent& event) override { BeginDragEvent.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { DragEvent.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { EndDragEvent.Invoke(event); }
    void OnPointerDown(const PointerEvent& event) override { PointerDownEvent.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUpEvent.Invoke(event); }
};

}  // namespace cr
