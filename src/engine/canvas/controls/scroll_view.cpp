/*
 * Turns drags, throws and wheel notches into an offset from the start of the content and moves the
 * content to match. During a drag the pointer handlers move it directly, while OnLateFrame
 * measures the speed; after the release OnLateFrame hands over to Coast. The offset is not stored
 * but read from the two rectangles, so moves and size changes made elsewhere count too.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/canvas/pointer/pointer_system.h"
#include "engine/canvas/rect_clip.h"

namespace cr {

namespace {

// Distances are in canvas units.
constexpr float ScrollPerNotch = 260;
// With 260 units pending, the first frame moves 65 and leaves 195 for the following ones.
constexpr float WheelSharePerFrame = 0.25f;
constexpr float SpeedLeftAfterASecond = 0.1f;
constexpr float RestingSpeed = 10;
constexpr float RestingDistance = 0.5f;
constexpr float SpringBackSeconds = 0.1f;
// The share of a drag beyond an end that the content follows.
constexpr float Stretchiness = 0.35f;
// How quickly the speed of a throw follows that of the finger, per frame.
constexpr float ThrowResponse = 0.4f;

}  // namespace

DESCRIBE(ScrollView) {
    FIELD(_content);
    FIELD(_direction);
    FIELD(_scrollable);
}

RectTransform& ScrollView::Content() const {
    return RectTransform::Of(*_content);
}

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(*_content->Parent());
}

float ScrollView::Offset() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = Content().LocalRect();
    const Vec3 position = _content->GetTransform().LocalPosition();
    // Vertically this is the content's top edge less the viewport's, so 300 against 200 is an
    // offset of 100. Horizontally the subtraction is reversed, because the content moves left as
    // the offset grows.
    return _direction == Axis::Vertical ? position.y + content.Max().y - view.Max().y : view.x - position.x - content.x;
}

float ScrollView::MaxOffset() const {
    // Content smaller than the viewport cannot scroll, hence 0 rather than a negative limit.
    return std::max(Along(Content().Size() - Viewport().Size(), _direction), 0.0f);
}

void ScrollView::SetOffset(float offset) {
    // A pending layout may still change the content's size, on which the limit below depends.
    RebuildLayouts();
    StopMovement();
    MoveTo(Clamp(offset, 0, MaxOffset()));
}

float ScrollView::OffsetOf(const RectTransform& item) const {
    RebuildLayouts();
    const auto topLeft = [](const Rect& rect) { return Vec2(rect.x, rect.Max().y); };
    const Vec2 corner = Content().ScreenToLocal(topLeft(item.ScreenRect()));
    // Both corners are in the content's space, and Forward makes the distance positive on either
    // axis. An item whose top lies 500 below the content's gives 500, or MaxOffset if that is
    // less.
    return Clamp(Along(topLeft(Content().LocalRect()) - corner, _direction) * Forward(), 0, MaxOffset());
}

float ScrollView::NormalizedPosition() const {
    const float share = InverseLerp(0, MaxOffset(), Offset());
    return _direction == Axis::Vertical ? 1 - share : share;
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _pendingWheel = 0;
}

// A drag across the view is left to a view around it that scrolls that way.
bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.Position - event.PressPosition);
    // For a vertical view a travel of (30, 10) is across, while (10, 10) is not.
    const bool isAcross = Along(travel, _direction) < Along(travel, OtherAxis(_direction));
    const SceneObject* parent = GetObject().Parent();
    const auto* outer = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    return _scrollable && !(isAcross && outer && outer->_direction != _direction);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // A later pointer takes the drag over; events from the earlier one no longer match and are
    // ignored.
    _draggingPointer = event.PointerId;
    // With the offset at 100 and the pointer at 40 the grip is 60, so a pointer at 70 asks for
    // 130.
    _grip = Offset() - PointerOffset(event);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_draggingPointer == event.PointerId) {
        const float wanted = _grip + PointerOffset(event);
        // Between the ends both values are equal and the content follows exactly. With a maximum
        // of 1000, a wanted offset of 1100 gives 1035.
        MoveTo(Lerp(Clamp(wanted, 0, MaxOffset()), wanted, Stretchiness));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_draggingPointer == event.PointerId) {
        _draggingPointer.reset();
    }
}

void ScrollView::OnWheel(float notches) {
    if (_scrollable) {
        _velocity = 0;
        // Notches add to what is still pending, and positive ones scroll towards the start.
        _pendingWheel -= notches * ScrollPerNotch;
    }
}

void ScrollView::OnCreated() {
    SceneObject& viewport = *_content->Parent();
    viewport.GetOrAddComponent<RectClip>();
    viewport.GetOrAddComponent<Graphic>();

    // The content grows away from the end at which the list starts.
    Vec2 pivot = Content().Pivot();
    Along(pivot, _direction) = _direction == Axis::Vertical ? 1 : 0;
    Content().SetPivot(pivot);
    MoveTo(0);

    // A press on anything inside halts a throw, not just one that turns into a drag.
    System<PointerSystem>().Pressed.AddListener(this, [this](const SceneObject* hit) {
        if (hit && hit->IsInside(GetObject())) {
            StopMovement();
        }
    });
}

void ScrollView::OnDisabled() {
    _draggingPointer.reset();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float deltaTime = Time().UnscaledDelta;
    if (_draggingPointer) {
        // Blending keeps a single uneven frame from deciding the throw. A finger held still takes
        // 40 percent off the speed in each frame, so a pause before the release weakens the throw.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / deltaTime, ThrowResponse);
    } else {
        Coast(deltaTime);
    }
    if (const float offset = Offset(); std::exchange(_lastOffset, offset) != offset) {
        Scrolled.Invoke();
    }
}

// The way that the content moves along its axis as the offset grows.
float ScrollView::Forward() const {
    return _direction == Axis::Vertical ? 1 : -1;
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
    return Along(Viewport().ScreenToLocal(event.Position), _direction) * Forward();
}

void ScrollView::MoveTo(float offset) {
    Vec2 position = Content().AnchoredPosition();
    // Only the difference in offset is applied, so this works whatever the content's anchors are.
    Along(position, _direction) += (offset - Offset()) * Forward();
    Content().SetAnchoredPosition(position);
}

void ScrollView::Coast(float deltaTime) {
    const float offset = Offset();
    const float inside = Clamp(offset, 0, MaxOffset());
    // One cause moves the content in a frame, in this order: wheel, return from beyond an end,
    // inertia, coming to rest. The wheel step is clamped and so cannot push past an end.
    if (std::abs(_pendingWheel) > RestingDistance) {
        const float step = _pendingWheel * WheelSharePerFrame;
        _pendingWheel -= step;
        MoveTo(Clamp(offset + step, 0, MaxOffset()));
    } else if (std::abs(offset - inside) > RestingDistance) {
        MoveTo(SmoothDamp(offset, inside, _velocity, SpringBackSeconds, deltaTime));
    } else if (std::abs(_velocity) > RestingSpeed) {
        // Raising to the elapsed time makes the slowdown independent of the frame rate: a speed of
        // 1000 is 100 after a second.
        _velocity *= std::pow(SpeedLeftAfterASecond, deltaTime);
        // Not clamped, so a throw may run past an end; the branch above then brings it back in
        // later frames.
        MoveTo(offset + _velocity * deltaTime);
    } else if (std::exchange(_velocity, 0) != 0) {
        // Runs once as the speed is dropped, and removes the last overshoot of at most
        // RestingDistance.
        MoveTo(inside);
    }
}

}  // namespace cr
