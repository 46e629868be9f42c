#pragma once

#include "engine/tween/tween.h"
#include "ui/windows/window.h"

namespace cr {

class Button;
class ILocationManager;
class IUnitManager;
class Label;

// Tells that the location is finished; its button is the only way on to the next one. While it is open the city
// behind it stops being drawn.
class LevelCompleteWindow : public Window, public IDefaultWindow {
    REFLECTED(LevelCompleteWindow, Window)

public:
    // Unscaled seconds after the opening, so that the window has covered the city first.
    static constexpr float DELAY_DEACTIVE_CAMERA = 0.3f;

    void Initialize() override;

private:
    void OnDispose() override;
    void OnGoNextLevel();
    void SetCameraEnabled(bool isEnabled) const;

    Handle<Button> _completeButton;
    Handle<Label> _areaName;  // filled by the template
    Injected<IUnitManager> _unitManager;
    Injected<ILocationManager> _locationManager;
    Tween _cameraSwitch;
};

}  // namespace cr
