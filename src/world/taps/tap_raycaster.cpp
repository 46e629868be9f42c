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

// The hits are taken in the order that the physics gives them, nearest first, and only the hit object itself is
// asked; one that moves takes the tap wherever it is along the ray.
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
    ITapListener* first = nullptr;
    for (const CastHit& hit : System<Physics>().Raycast(camera->ScreenPointToRay(touch), camera->Far)) {
        auto* listener = hit.Collider->GetComponent<ITapListener>();
        if (listener && listener->TakesTapsFirst()) {
            first = listener;
            break;
        }
        first = first ? first : listener;
    }
    if (first) {
        first->OnTap();
    }
}

}  // namespace cr
