#pragma once

#include <cstdint>

#include "engine/core/math.h"

// A pointer event goes to the nearest object, from the graphic that was hit upward, with an enabled component that
// handles its kind, and there to every such component.
namespace cr {

// Positions are pixels from the bottom left of the screen.
struct PointerEvent {
    int64_t PointerId = 0;
    Vec2 Position{0};
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    bool IsDragging = false;
};

// Up reaches whoever got the down: on release, wherever that is, or when another object starts to drag.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

// A press and release on the same object, with no other object dragged in between.
class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A pointer that is down came onto or left the object or its descendants. Lifting it leaves too.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Asked when the pointer has moved far enough. False leaves the drag to a handler further up.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

}  // namespace cr
