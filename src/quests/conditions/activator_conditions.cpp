/*
 * Lets an activator follow a condition, and supplies one that compares the camera's zoom with a
 * border or a band. The controller injects the condition, then subscribes to its changes, and each
 * change makes it update its state from IsValid.
 */
#include "quests/conditions/activator_conditions.h"

#include <cmath>

#include "world/camera/camera_config.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(ConditionActivatorController) {
    FIELD(_condition).Required();
}

void ConditionActivatorController::OnInjected() {
    Inject(_condition);
}

void ConditionActivatorController::OnInitialize() {
    // The callback captures this, so its subscription is held in the controller's own Disposable
    // group.
    _condition->AddChangeValidCallback([this] { UpdateState(); }, Disposable);
}

DESCRIBE(CameraZoomCondition) {
    FIELD(_condition);
    FIELD(_manualZoomFrom);
    FIELD(_manualZoomTo);
}

bool CameraZoomCondition::IsValid(const ConditionArguments&) const {
    const CameraUnit* camera = Camera();
    const float zoom = CameraExtensions::GetZoom(camera);
    if (!camera || std::isnan(zoom) || !camera->CameraConfig) {
        return false;
    }
    const float border = camera->CameraConfig->ZoomBorder;
    switch (_condition) {
        case Condition::High:
            return zoom >= border;
        case Condition::Low:
            return zoom <= border;
        case Condition::Manual:
            // Both ends count: with 2 to 5, zooms 2 and 5 hold and 5.1 does not. A from above its
            // to never holds.
            return _manualZoomFrom <= zoom && zoom <= _manualZoomTo;
    }
    return false;
}

void CameraZoomCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    // Subscribes to the camera present at the time of the call; with none, nothing is registered.
    if (CameraUnit* camera = Camera()) {
        CameraExtensions::TrySubscribeZoomChanged(camera, callback, group);
    }
}

CameraUnit* CameraZoomCondition::Camera() const {
    if (!_camera) {
        _camera = _unitManager->GetUnit<CameraUnit>();
    }
    return _camera.Get();
}

}  // namespace cr
