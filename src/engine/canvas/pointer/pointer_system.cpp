/*
 * Turns touches and the wheel into handler calls. In the pointer phase each touch updates its
 * Contact, which is kept under the touch id until the touch is over and remembers what was
 * pressed, dragged and hovered. Process refreshes the hover, then presses, starts or continues a
 * drag, and releases, in that order. Raycast finds the graphic under a point, NearestHandler
 * climbs from it to an object that handles the event, and Send calls the enabled handlers there.
 */
#include "engine/canvas/pointer/pointer_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_clip.h"
#include "engine/core/guarded.h"
#include "engine/input/input.h"

namespace cr {

namespace {

constexpr float DragThreshold = 28;  // canvas units

// Whether this component keeps a pointer from its object's subtree, in the walk of one canvas.
bool Shields(const Component& component, const Canvas& walked, Vec2 point) {
    // A canvas that is sorted alone counts only in its own walk, so that its place in the sorting
    // decides and not its place in the tree.
    if (const auto* canvas = component.As<Canvas>()) {
        return !canvas->IsEnabled() || !canvas->ReceivesPointer || (canvas != &walked && canvas->IsSortedAlone());
    }
    if (const auto* group = component.As<CanvasGroup>()) {
        return group->IsEnabled() && !group->BlocksRaycasts;
    }
    const auto* clip = component.As<RectClip>();
    return clip && clip->IsEnabled() && !clip->ScreenRect().Contains(point);
}

Graphic* RaycastTree(const SceneObject& object, const Canvas& walked, Vec2 point) {
    const auto shields = [&](const Component* component) { return Shields(*component, walked, point); };
    if (!object.IsActiveSelf() || std::ranges::any_of(object.Components(), shields)) {
        return nullptr;
    }
    // Descendants are tried before the object's own graphics, and later siblings before earlier
    // ones. The first hit wins, so this order decides what counts as in front.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (Graphic* hit = RaycastTree(**child, walked, point)) {
            return hit;
        }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsHitAt(point)) {
            return graphic;
        }
    }
    return nullptr;
}

SceneObject* ObjectAt(Vec2 point) {
    const Graphic* graphic = PointerSystem::Raycast(point);
    return graphic ? &graphic->GetObject() : nullptr;
}

template <class Handler>
std::vector<Handle<Component>> HandlersOn(const SceneObject* object) {
    std::vector<Handle<Component>> handlers;
    for (Component* component : object ? object->Components() : std::vector<Component*>()) {
        if (component->IsActiveAndEnabled() && component->Is<Handler>()) {
            handlers.emplace_back(component);
        }
    }
    return handlers;
}

template <class Handler>
SceneObject* NearestHandler(SceneObject* object) {
    while (object && HandlersOn<Handler>(object).empty()) {
        object = object->Parent();
    }
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(const SceneObject* target, void (Handler::*method)(Parameter), const Argument& argument) {
    // The list is made before the first call, so each component is checked again: a handler may
    // have disabled or destroyed one that comes later. A null target has no handlers and gets
    // nothing.
    for (Component* component : HandlersOn<Handler>(target)) {
        if (component && component->IsActiveAndEnabled()) {
            Guarded(component, [&] { (component->As<Handler>()->*method)(argument); });
        }
    }
}

}  // namespace

Graphic* PointerSystem::Raycast(Vec2 point) {
    const std::vector<Canvas*> canvases = System<CanvasSystem>().SortedCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const SceneObject& top = (*canvas)->GetObject();
        // The walk starts at the canvas's own object and does not see groups above it, so their
        // effect is asked for first.
        if (Graphic* hit = CanvasGroup::EffectOn(top).BlocksRaycasts ? RaycastTree(top, **canvas, point) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

Subscription PointerSystem::AddOutsidePressListener(Component& owner, std::function<void()> listener) {
    return Pressed.AddListener(&owner, [&owner, listener = std::move(listener)](const SceneObject* hit) {
        if (!hit || !hit->IsInside(owner.GetObject())) {
            listener();
        }
    });
}

void PointerSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Pointer) {
        return;
    }
    Input& input = System<Input>();
    for (const Touch& touch : input.Touches()) {
        Process(touch);
    }
    // The wheel is consumed when it turns over a graphic, even if no handler takes it. Over
    // nothing it stays unconsumed.
    if (SceneObject* hit = input.Wheel() != 0 ? ObjectAt(input.MousePosition()) : nullptr) {
        Send(NearestHandler<IWheelHandler>(hit), &IWheelHandler::OnWheel, input.Wheel());
        input.ConsumeWheel();
    }
}

void PointerSystem::Process(const Touch& touch) {
    Contact& contact = _contacts[touch.Id];
    PointerEvent& event = contact.Event;
    event.PointerId = touch.Id;
    event.Position = touch.Position;
    event.Delta = touch.Delta;

    const Handle hit = touch.Phase == TouchPhase::Cancelled ? nullptr : ObjectAt(touch.Position);
    // Hover runs before the press, so a handler gets its enter before its down. A cancelled touch
    // hits nothing, which sends the exits.
    Hover(contact, hit);
    if (touch.Phase == TouchPhase::Began) {
        Press(contact, hit);
    }
    // At a scale factor of 2 the finger must go further than 56 pixels. This has to follow Press,
    // because a new contact's PressPosition is zero until then. Coming back to the start does not
    // clear HasTravelled.
    if (glm::distance(event.Position, event.PressPosition) > DragThreshold * Canvas::ScaleFactor()) {
        contact.HasTravelled = true;
        if (contact.FirstHit) {
            BeginDrag(contact);
        }
    }
    if (event.Delta != Vec2(0)) {
        Send(contact.DragTarget, &IDragHandler::OnDrag, event);
    }
    if (touch.IsOver()) {
        // A cancelled press still gets its up and its end of drag, but no click.
        if (touch.Phase == TouchPhase::Cancelled) {
            contact.ClickTarget = nullptr;
        }
        Release(contact, hit);
        _contacts.erase(touch.Id);
    }
}

void PointerSystem::Press(Contact& contact, SceneObject* hit) {
    contact.Event.PressPosition = contact.Event.Position;
    contact.FirstHit = hit;
    contact.PressTarget = NearestHandler<IPressHandler>(hit);
    contact.ClickTarget = NearestHandler<IClickHandler>(hit);
    // The targets are chosen before the listeners run, so a listener that changes the scene does
    // not redirect the press to another object.
    Guarded(hit, [&] { Pressed.Invoke(hit); });
    Send(contact.PressTarget, &IPressHandler::OnPointerDown, contact.Event);
}

void PointerSystem::Hover(Contact& contact, SceneObject* hit) {
    std::vector<Handle<SceneObject>> hovered;
    for (SceneObject* object = hit; object; object = object->Parent()) {
        hovered.emplace_back(object);
    }
    const auto sendToMissing = [&](const auto& objects, const auto& others, auto method) {
        for (const Handle<SceneObject>& object : objects) {
            if (std::find(others.begin(), others.end(), object) == others.end()) {
                Send(object, method, contact.Event);
            }
        }
    };
    // Only the difference is sent: going from one button to another in the same panel exits the
    // first and enters the second, and the panel hears nothing.
    sendToMissing(contact.Hovered, hovered, &IHoverHandler::OnPointerExit);
    sendToMissing(hovered, contact.Hovered, &IHoverHandler::OnPointerEnter);
    contact.Hovered = std::move(hovered);
}

// Offers the drag once. If nobody wants it, the press goes on and can still end in a click.
void PointerSystem::BeginDrag(Contact& contact) {
    const auto accepts = [&](Component* handler) { return handler->As<IDragHandler>()->AcceptsDrag(contact.Event); };
    SceneObject* target = std::exchange(contact.FirstHit, nullptr);
    // Climbs to the first object on which at least one handler accepts; the drag then goes to
    // every enabled drag handler there. FirstHit was emptied above, which keeps Process from
    // offering the drag again.
    while (target && std::ranges::none_of(HandlersOn<IDragHandler>(target), accepts)) {
        target = target->Parent();
    }
    if (!target) {
        return;
    }
    contact.DragTarget = target;
    contact.Event.IsDragging = true;
    Send(target, &IDragHandler::OnBeginDrag, contact.Event);
    // When a list takes the drag from a button inside it, the button loses its click and gets its
    // up now. Emptying PressTarget keeps Release from sending a second up.
    if (contact.ClickTarget != target) {
        contact.ClickTarget = nullptr;
    }
    if (contact.PressTarget != target) {
        Send(std::exchange(contact.PressTarget, nullptr), &IPressHandler::OnPointerUp, contact.Event);
    }
}

// A finger that stayed put taps what it pressed, even when that moved from under it meanwhile, as an overlay over
// something in the city does while the camera glides or the thing drives.
void PointerSystem::Release(Contact& contact, SceneObject* hit) {
    const bool isClick = !contact.HasTravelled || contact.ClickTarget == NearestHandler<IClickHandler>(hit);
    Send(contact.PressTarget, &IPressHandler::OnPointerUp, contact.Event);
    if (isClick) {
        Send(contact.ClickTarget, &IClickHandler::OnPointerClick, contact.Event);
    }
    Send(contact.DragTarget, &IDragHandler::OnEndDrag, contact.Event);
    // With no hit, everything still hovered gets its exit, after the up, the click and the end of
    // the drag.
    Hover(contact, nullptr);
}

}  // namespace cr
