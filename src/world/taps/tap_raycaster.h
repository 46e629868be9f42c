#pragma once

#include "engine/services/container.h"

namespace cr {

class Camera;
class IInputManager;
class IUIRaycastManager;
class IUnitManager;

// Delivers a tap on the world to the first object along the ray that listens for taps. A touch is a tap when it is
// lifted within a few pixels of where it went down, and not over the UI.
class TapRaycaster : public Object, public ITickable {
public:
    // The farthest, in pixels, that a finger may stray and still tap.
    static constexpr float DEATH_ZONE = 20.0f;

private:
    void Tick() override;
    Camera* FindCamera();

    Injected<IInputManager> _inputManager;
    Injected<IUIRaycastManager> _uiRaycastManager;
    Injected<IUnitManager> _unitManager;
    Handle<Camera> _camera;
    bool _isArmed = false;
    Vec2 _touchStart{0};
};

}  // namespace cr
