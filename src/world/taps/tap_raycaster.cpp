#include "world/taps/tap_raycaster.h"

#include "app/input/i_input_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/filters/unit_manager.h"
#include "ui/root/i_ui_raycast_manager.h"
#include "world/camera/camera_unit.h"
#include "world/game_unit/i_tap_listener.h"

namespace cr {

// The camera goes with its location, so a new one is looked up once it has gone.
Camera* TapRaycaster::FindCamera() {
    if (!_camera) {
        if (const CameraUnit* unit = _unitManager->Get<CameraUnit>()) {
            _camera = unit->Camera;
        }
    }
    return _camera.Get();
}

// The hits are taken in the order that the physics gives them, and only the hit object itself is asked.
void TapRaycaster::Tick() {
    const Camera* camera = FindCamera();
    if (!camera) {
        return;
    }
    const InputType input = _inputManager->GetInputType();
    const Vec2 touch = _inputManager->TouchPosition();
    // A touch that began on a button is no tap on the city, wherever the button has moved by its end.
    if (input == InputType::Down) {
        _isArmed = !_uiRaycastManager->IsPointerOverUI(touch);
        _touchStart = touch;
    }
    if (glm::distance(touch, _touchStart) > DEATH_ZONE) {
        _isArmed = false;
    }
    if (input != InputType::Up || !_isArmed || _uiRaycastManager->IsPointerOverUI(touch)) {
        return;
    }
    for (const CastHit& hit : System<Physics>().Raycast(camera->ScreenPointToRay(touch), camera->Far)) {
        if (auto* listener = hit.Collider->GetComponent<ITapListener>()) {
            listener->OnTap();
            return;
        }
    }
}

}  // namespace cr
