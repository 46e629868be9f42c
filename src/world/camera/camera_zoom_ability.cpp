#include "world/camera/camera_zoom_ability.h"

#include "app/audio/i_audio_manager.h"
#include "app/input/i_input_manager.h"
#include "engine/render/camera.h"
#include "world/camera/camera_calculator_ability.h"
#include "world/camera/camera_config.h"

namespace cr {

DESCRIBE(CameraZoomAbility) {}

void CameraZoomAbility::Initialize() {
    _calculator = GetAbility<CameraCalculatorAbility>();
    _audioManager->SetHeightAudioListener(_calculator->CurrentZoom);
}

// The point is taken once, as the pinch begins; a pinch that does not reach the ground in front of the camera
// falls back on the screen point itself.
void CameraZoomAbility::OnActivated() {
    const Vec2 center = _inputManager->PinchCenter();
    const Ray ray = Unit().Camera->ScreenPointToRay(center);
    const std::optional<float> distance = Plane{}.Raycast(ray);
    _pinchCenter = distance && *distance > 0 ? ray.GetPoint(*distance) : Vec3(center.x, 0, center.y);
}

void CameraZoomAbility::PassiveAct() {
    if (!_calculator->IsReady()) {
        return;
    }
    const CameraConfig& config = *Unit().CameraConfig;
    ChangeZoom(_inputManager->PinchDelta() * config.ZoomSensitivity);
    if (_inputManager->GetInputType() == InputType::Pinch) {
        IsAutoZoom = false;
    } else if (_calculator->CurrentZoom > config.MaxZoom) {
        IsAutoZoom = true;
        ChangeZoom(-config.MaxZoomBounceSpeed);
    } else {
        IsAutoZoom = false;
    }
    _audioManager->SetHeightAudioListener(_calculator->CurrentZoom);
}

// Zooming out moves towards the pinch point too.
void CameraZoomAbility::ChangeZoom(float delta) {
    if (delta != 0) {
        _calculator->CurrentPosition = MoveTowards(Unit().GetTransform().Position(), _pinchCenter, std::abs(delta));
    }
    SetZoom(std::max(Unit().CameraConfig->MinZoom, _calculator->CurrentZoom + delta));
}

void CameraZoomAbility::SetZoom(float value) {
    if (!_calculator->IsReady() || _calculator->CurrentZoom == value) {
        return;
    }
    _calculator->CurrentZoom = std::min(value, Unit().CameraConfig->MaxZoomBounceBorder);
}

}  // namespace cr
