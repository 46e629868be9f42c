#pragma once

#include "framework/units/state_machine_ability.h"
#include "framework/updates/updatable.h"
#include "world/camera/camera_unit.h"

namespace cr {

class CameraCalculatorAbility;
class IInputManager;
class IUIRaycastManager;

// Turns the fingers into camera moves: one finger drags, two pinch, and nothing lets the drag run out. Locking the
// camera switches the machine off and ends the drag's inertia, so that the camera does not slide away from where a
// flight has brought it; whenever the machine comes back on, it starts idle.
class CameraStateMachine : public StateMachineAbility<CameraUnit> {
    REFLECTED(CameraStateMachine, StateMachineAbility<CameraUnit>)

    void OnActivated() override;
    void OnDeactivated() override;
};

// The drag's velocity dies away; a drag or a pinch that starts off the UI takes the camera over.
class CameraIdleState : public StateAbility<CameraUnit>, public IPassiveAbility {
    REFLECTED(CameraIdleState, StateAbility<CameraUnit>)

    void PassiveAct() override;

    Injected<IUIRaycastManager> _uiRaycastManager;
    Injected<IInputManager> _inputManager;
};

// Moves the camera against the finger, so that the ground under it stays under it.
class CameraDragState : public StateAbility<CameraUnit>, public IUpdatable {
    REFLECTED(CameraDragState, StateAbility<CameraUnit>)

    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;

    Injected<IUIRaycastManager> _uiRaycastManager;
    Injected<IInputManager> _inputManager;
    Handle<CameraCalculatorAbility> _calculator;
    Vec2 _previousTouch{0};
};

// Lets the zoom ability follow the pinch, and stays while the zoom springs back. It looks in the late pass, after
// the zoom ability has acted in the frame, so that a spring-back that starts as the fingers leave is not cut short.
class CameraZoomState : public StateAbility<CameraUnit>, public ILateUpdatable {
    REFLECTED(CameraZoomState, StateAbility<CameraUnit>)

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateUpdate() override;

    Injected<IInputManager> _inputManager;
};

}  // namespace cr
