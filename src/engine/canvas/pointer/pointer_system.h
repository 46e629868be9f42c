#pragma once

#include <map>
#include <vector>

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/frame/engine.h"

namespace cr {

class Graphic;
struct Touch;

// Finds what is under the player's fingers and sends it the events of pointer_handlers.h.
class PointerSystem : public EngineSystem {
public:
    // The frontmost graphic that takes a pointer at this point of the screen, or null.
    static Graphic* Raycast(Vec2 point);

    // Any press, before its handlers run, with the object that it hit or null.
    DisposableAction<SceneObject*> Pressed;
    // Any press that is not on the owner's object or below it.
    Subscription AddOutsidePressListener(Component& owner, std::function<void()> listener);

    void OnPhase(FramePhase phase) override;

private:
    struct Contact {
        PointerEvent Event;
        Handle<SceneObject> FirstHit;
        Handle<SceneObject> PressTarget;
        Handle<SceneObject> ClickTarget;
        Handle<SceneObject> DragTarget;
        std::vector<Handle<SceneObject>> Hovered;
        // The finger went further than a tap from where it pressed.
        bool HasTravelled = false;
    };

    void Process(const Touch& touch);
    void Press(Contact& contact, SceneObject* hit);
    static void Hover(Contact& contact, SceneObject* hit);
    static void BeginDrag(Contact& contact);
    static void Release(Contact& contact, SceneObject* hit);

    std::map<int64_t, Contact> _contacts;
};

}  // namespace cr
