/*
 * Keeps an ability on or off by comparing the camera's zoom with the border in the camera's
 * config. OnInitialize binds to a camera at once or waits for one to be initialized. Bind stores
 * it, subscribes to zoom changes and applies the condition, and each later change applies it
 * again.
 */
#include "economy/business/focus/camera_zoom_activator.h"

#include "framework/filters/unit_manager.h"
#include "world/camera/camera_config.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(CameraZoomActivator) {
    FIELD(_condition);
}

void CameraZoomActivator::OnInitialize() {
    if (CameraUnit* camera = _unitManager->GetUnit<CameraUnit>()) {
        Bind(*camera);
        return;
    }
    // The location's camera may come to life after the businesses.
    _unitManager
        ->AddInitializedCallback<CameraUnit>(this,
                                             [this](CameraUnit& camera) {
                                                 // Once a camera is bound, later ones are ignored, so
                                                 // zoom changes are not subscribed to twice.
                                                 if (!_cameraUnit) {
                                                     Bind(camera);
                                                 }
                                             })
        .AddTo(_disposable);
}

void CameraZoomActivator::OnDispose() {
    _disposable.Dispose();
}

void CameraZoomActivator::Bind(CameraUnit& camera) {
    _cameraUnit = &camera;
    CameraExtensions::TrySubscribeZoomChanged(&camera, [this] { UpdateActivation(); }, _disposable);
    // The present zoom must decide the state now, as no zoom change may come for a long time.
    UpdateActivation();
}

void CameraZoomActivator::UpdateActivation() {
    if (IsConditionMet()) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

// Reads the camera without a null check, so it may run only after Bind has stored one.
bool CameraZoomActivator::IsConditionMet() const {
    const float zoom = CameraExtensions::GetZoom(_cameraUnit.Get());
    const float border = _cameraUnit->CameraConfig->ZoomBorder;
    switch (_condition) {
        case Condition::High:
            // With a border of 20, a zoom of 25 meets High only and a zoom of 15 meets Low only.
            return zoom >= border;
        case Condition::Low:
            return zoom <= border;
        case Condition::Null:
            return true;
    }
    return false;
}

}  // namespace cr
