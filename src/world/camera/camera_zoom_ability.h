#pragma once

#include "world/camera/camera_unit.h"

namespace cr {

class CameraCalculatorAbility;
class IAudioManager;
class IInputManager;

// Zooms towards the point between the fingers while a camera state holds it on. A pinch may pull out beyond the
// camera's largest zoom up to its bounce border; once the fingers leave, the zoom springs back.
class CameraZoomAbility : public Ability<CameraUnit>, public IActiveAbility, public IPassiveAbility {
    REFLECTED(CameraZoomAbility, Ability<CameraUnit>)

public:
    // True while the zoom springs back.
    bool IsAutoZoom = false;

    // Moves the target towards the pinch point by the size of the change, and never below the smallest zoom.
    void ChangeZoom(float delta);
    // Not above the bounce border. Nothing happens until the camera is ready.
    void SetZoom(float value);

private:
    void Initialize() override;
    void OnActivated() override;
    void PassiveAct() override;

    Injected<IInputManager> _inputManager;
    Injected<IAudioManager> _audioManager;
    Handle<CameraCalculatorAbility> _calculator;
    // The ground under the fingers when the pinch began.
    Vec3 _pinchCenter{0};
};

}  // namespace cr
