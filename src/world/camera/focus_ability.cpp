/*
 * Runs a focus as a sequence: announce the attempt, ask whether the camera can fly, await the
 * flight, then report its end. Taps and direct calls share that path, and the tap listener lives
 * from activation to deactivation.
 */
#include "world/camera/focus_ability.h"

#include "framework/filters/unit_manager.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {

DESCRIBE(FocusAbility) {
    FIELD(_focusPoint).Optional();
    FIELD(_isOverrideZoom);
    FIELD(_overrideZoom);
}

void FocusAbility::OnActivated() {
    _isActive = true;
    _camera = _unitManager->GetUnit<CameraUnit>();
    if (!_focusPoint) {
        // Filled in only when empty, so a focus point that is already set is kept.
        _focusPoint = GetTransform();
    }
    if (auto* tap = GetAbility<TapHandleAbility>()) {
        tap->TapHandledAction.AddListener(this, [this] { Focus(-1, true, true); }).AddTo(_disposable);
    }
}

void FocusAbility::OnDeactivated() {
    _isActive = false;
    _disposable.Dispose();
}

// A camera that has gone with its location is looked up again.
CameraUnit* FocusAbility::Camera() {
    if (!_camera) {
        _camera = _unitManager->GetUnit<CameraUnit>();
    }
    return _camera.Get();
}

Task<> FocusAbility::Focus(int forcedZoom, bool saveValues, bool reportChanges) {
    TryStartFocusAction.Invoke();
    // CanFocus also answers false for a null camera. A refused attempt ends here without raising
    // EndFocusAction.
    if (!_isActive || !CameraExtensions::CanFocus(Camera())) {
        co_return;
    }
    // A forced 20 gives 20. With -1, a unit that overrides the zoom with 30 gives 30, and one that
    // does not passes -1 on.
    const float zoom = forcedZoom != -1 ? static_cast<float>(forcedZoom) : Zoom();
    TryStartFocusAction.Invoke();
    if (reportChanges) {
        StartFocusAction.Invoke();
    }
    co_await CameraExtensions::Focus(Camera(), FocusPoint().Position(), ScreenPoint::Center, zoom, saveValues);
    if (reportChanges) {
        ChangeFocusAction.Invoke(true);
    }
    EndFocusAction.Invoke();
}

Task<> FocusAbility::Unfocus() {
    if (CameraExtensions::CanFocus(Camera())) {
        co_await CameraExtensions::Unfocus(Camera());
    }
    // Raised even when the flight back was skipped because the camera could not take it.
    ChangeFocusAction.Invoke(false);
}

}  // namespace cr
