#include "windows/location/level_complete_window.h"

#include "economy/location/i_location_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/render/camera.h"
#include "framework/filters/unit_manager.h"
#include "ui/windows/i_window_manager.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(LevelCompleteWindow) {
    FIELD(_completeButton);
    FIELD(_areaName);
}

void LevelCompleteWindow::Initialize() {
    _completeButton->Clicked.AddListener(this, &LevelCompleteWindow::OnGoNextLevel).AddTo(_disposable);
    _cameraSwitch = DelayedCallUnscaled(this, DELAY_DEACTIVE_CAMERA, [this] { SetCameraEnabled(false); });
}

void LevelCompleteWindow::OnDispose() {
    _cameraSwitch.Kill();
    SetCameraEnabled(true);
}

void LevelCompleteWindow::OnGoNextLevel() {
    // Other windows cannot close this one, nor can a close that is asked of the manager: the button closes it at once.
    _windowManager->CloseImmediate(GetType());
    _locationManager->StartNextLocation();
}

void LevelCompleteWindow::SetCameraEnabled(bool isEnabled) const {
    const CameraUnit* camera = _unitManager->GetUnit<CameraUnit>();
    if (camera && camera->Camera) {
        camera->Camera->SetEnabled(isEnabled);
    }
}

}  // namespace cr
