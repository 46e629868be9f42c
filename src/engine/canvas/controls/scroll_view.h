#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer/pointer_handlers.h"

namespace cr {

// Moves the descendant "content" inside its parent, the viewport, by drag, inertia and wheel. It springs back from
// beyond the ends. The viewport is clipped and takes pointers without further components.
class ScrollView final : public CanvasElement, public IDragHandler, public IWheelHandler {
    REFLECTED(ScrollView, CanvasElement)

public:
    RectTransform& Content() const;
    RectTransform& Viewport() const;

    // How far the content is scrolled from its top or left end, in canvas units, and how far it can be. Setting it
    // rebuilds pending layouts first, stays between the ends and stops the movement.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    void ScrollToStart() { SetOffset(0); }
    // The offset that brings a descendant of the content to the viewport's top or left edge, if the ends allow.
    float OffsetOf(const RectTransform& item) const;

    // 1 at the top and 0 at the bottom; 0 at the left and 1 at the right.
    float NormalizedPosition() const;

    Axis Direction() const { return _direction; }
    void StopMovement();
    // Off, the player cannot move it.
    void SetScrollable(bool scrollable) { _scrollable = scrollable; }
    bool IsScrollable() const { return _scrollable; }

    // In each frame in which the content has moved, for whatever reason.
    DisposableAction<> Scrolled;

    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    float Forward() const;
    float PointerOffset(const PointerEvent& event) const;
    void MoveTo(float offset);
    void Coast(float deltaTime);

    Handle<SceneObject> _content;
    Axis _direction = Axis::Vertical;
    bool _scrollable = true;

    std::optional<int64_t> _draggingPointer;
    float _grip = 0;  // the offset less the pointer's, which a drag keeps
    float _velocity = 0;
    float _pendingWheel = 0;
    float _lastOffset = 0;
};

}  // namespace cr
