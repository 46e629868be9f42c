/*
 * Reads the input in whichever state is active and moves between idle, drag and zoom through the
 * state machine. The states share the move ability's Velocity: dragging sets it, idling shrinks
 * it, and entering zoom or switching the machine off clears it. The drag state never moves the
 * camera itself; the move ability applies the velocity.
 */
#include "world/camera/camera_states.h"

#include "app/input/i_input_manager.h"
#include "ui/root/i_ui_raycast_manager.h"
#include "world/camera/camera_calculator_ability.h"
#include "world/camera/camera_config.h"
#include "world/camera/camera_move_ability.h"
#include "world/camera/camera_zoom_ability.h"

namespace cr {
namespace {

// The unit must have a state machine, as the result of the lookup is dereferenced directly.
CameraStateMachine& MachineOf(const CameraUnit& camera) {
    return *camera.GetAbility<CameraStateMachine>();
}

void StopMoving(const CameraUnit& camera) {
    if (auto* move = camera.GetAbility<CameraMoveAbility>()) {
        move->Velocity = Vec3(0);
    }
}

}  // namespace

DESCRIBE(CameraStateMachine) {}
DESCRIBE(CameraIdleState) {}
DESCRIBE(CameraDragState) {}
DESCRIBE(CameraZoomState) {}

void CameraStateMachine::OnActivated() {
    StateMachineAbility::OnActivated();
    Enter<CameraIdleState>();
}

void CameraStateMachine::OnDeactivated() {
    StateMachineAbility::OnDeactivated();
    StopMoving(Unit());
}

void CameraIdleState::PassiveAct() {
    if (auto* move = GetAbility<CameraMoveAbility>()) {
        // The factor applies once per call, whatever the frame time: with 0.9, a velocity of 1
        // becomes 0.9, then 0.81.
        move->Velocity *= Unit().CameraConfig->Attenuation;
    }
    const InputType input = _inputManager->GetInputType();
    const bool isOverUI = _uiRaycastManager->IsPointerOverUI(_inputManager->TouchPosition());
    if (input == InputType::Drag && !isOverUI) {
        MachineOf(Unit()).Enter<CameraDragState>();
    } else if (input == InputType::Pinch && !isOverUI) {
        MachineOf(Unit()).Enter<CameraZoomState>();
    }
}

void CameraDragState::Initialize() {
    _calculator = GetAbility<CameraCalculatorAbility>();
}

void CameraDragState::OnActivated() {
    // Starting from the present touch keeps the first difference from spanning the gap between the
    // last drag's end and this one's start.
    _previousTouch = _inputManager->TouchPosition();
    EnableUpdates();
    StateAbility::OnActivated();
}

void CameraDragState::OnDeactivated() {
    DisableUpdates();
    StateAbility::OnDeactivated();
}

// A finger that is lifted where it last moved leaves the velocity of that move, which the idle state lets die away;
// so does a mouse that is no longer pressed, whose position is still known.
void CameraDragState::OnUpdate() {
    const InputType input = _inputManager->GetInputType();
    const Vec2 touch = _inputManager->TouchPosition();
    if (input == InputType::None) {
        MachineOf(Unit()).Enter<CameraIdleState>();
        return;
    }
    if (input == InputType::Pinch && !_uiRaycastManager->IsPointerOverUI(touch)) {
        MachineOf(Unit()).Enter<CameraZoomState>();
    }
    // Returning here leaves both Velocity and the previous touch as the last move set them. Going
    // on with an unmoved release would compute a zero velocity and kill the inertia.
    if (touch == Vec2(0) || (input == InputType::Up && touch == _previousTouch)) {
        return;
    }
    // Both points are cast through the camera as it stands now, so their difference holds the
    // finger's movement alone. If the ground point goes from x = 5 to x = 7 at sensitivity 1, the
    // velocity is -2. A finger held still while dragging gives zero, which stops the camera.
    const Vec3 from = _calculator->RaycastToSurface(_previousTouch);
    const Vec3 to = _calculator->RaycastToSurface(touch);
    _previousTouch = touch;
    if (auto* move = GetAbility<CameraMoveAbility>()) {
        move->Velocity = (from - to) * Unit().CameraConfig->MoveSensitivity;
    }
}

void CameraZoomState::OnActivated() {
    StateAbility::OnActivated();
    // Only the idle state shrinks the velocity, so what a drag left behind would otherwise keep
    // its full size during the pinch.
    StopMoving(Unit());
    EnableLateUpdates();
}

void CameraZoomState::OnDeactivated() {
    DisableLateUpdates();
    StateAbility::OnDeactivated();
}

void CameraZoomState::OnLateUpdate() {
    const auto* zoom = GetAbility<CameraZoomAbility>();
    if (zoom && zoom->IsAutoZoom) {
        return;
    }
    // Input other than None or Drag, such as a pinch that goes on, keeps this state.
    const InputType input = _inputManager->GetInputType();
    if (input == InputType::None) {
        MachineOf(Unit()).Enter<CameraIdleState>();
    } else if (input == InputType::Drag) {
        MachineOf(Unit()).Enter<CameraDragState>();
    }
}

}  // namespace cr
