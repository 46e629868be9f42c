/*
 * Forwards camera requests to whichever ability of the given unit carries them out, so callers
 * need neither the ability types nor checks of their own. Each call looks its ability up afresh
 * and nothing is kept between calls. Locks go to the lock ability and flights to the focus
 * ability, while reading the camera or its zoom hinges on the calculator ability.
 */
#include "world/camera/camera_extensions.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "world/camera/camera_calculator_ability.h"
#include "world/camera/camera_focus_ability.h"
#include "world/camera/camera_lock_ability.h"

namespace cr {
namespace {

// Folds two failures, no unit and no such ability, into one null, so callers test once. A const
// unit still yields a mutable ability.
template <class A>
A* AbilityOf(const CameraUnit* camera) {
    return camera ? camera->GetAbility<A>() : nullptr;
}

}  // namespace

void CameraExtensions::Lock(CameraUnit* camera) {
    Lock(camera, nullptr);
}

void CameraExtensions::Lock(CameraUnit* camera, Handle<const Object> source) {
    if (auto* lock = AbilityOf<CameraLockAbility>(camera)) {
        lock->Lock(source);
    }
}

void CameraExtensions::Unlock(CameraUnit* camera) {
    Unlock(camera, nullptr);
}

void CameraExtensions::Unlock(CameraUnit* camera, Handle<const Object> source) {
    if (auto* lock = AbilityOf<CameraLockAbility>(camera)) {
        lock->Unlock(source);
    }
}

Task<> CameraExtensions::Focus(CameraUnit* camera, Vec3 position, float zoom) {
    auto* focus = AbilityOf<CameraFocusAbility>(camera);
    // The two flags save the view being left and keep the target clamped, so a flight begun here
    // replaces the view that Unfocus returns to.
    return focus ? focus->Focus(position, zoom, true, true) : Task<>{};
}

Task<> CameraExtensions::Focus(CameraUnit* camera, Vec3 position, ScreenPoint screenPoint, float overrideZoom,
                               bool saveValues) {
    auto* focus = AbilityOf<CameraFocusAbility>(camera);
    return focus ? focus->Focus(position, screenPoint, overrideZoom, saveValues) : Task<>{};
}

Task<> CameraExtensions::Focus(CameraUnit* camera, Vec3 position, Vec2 shownAt, float overrideZoom, bool saveValues) {
    auto* focus = AbilityOf<CameraFocusAbility>(camera);
    return focus ? focus->Focus(position, shownAt, overrideZoom, saveValues) : Task<>{};
}

Task<> CameraExtensions::Unfocus(CameraUnit* camera) {
    auto* focus = AbilityOf<CameraFocusAbility>(camera);
    return focus ? focus->Unfocus() : Task<>{};
}

bool CameraExtensions::CanFocus(const CameraUnit* camera) {
    const auto* focus = AbilityOf<CameraFocusAbility>(camera);
    // When one flight replaces another, this stays false until the newest ends, since a replaced
    // flight does not clear the flag.
    return focus && !focus->IsInFocus();
}

Camera* CameraExtensions::GetCamera(const CameraUnit* camera) {
    // The calculator is only the test; the pointer comes from the unit. A unit that holds a camera
    // but lacks the calculator therefore gives null.
    return AbilityOf<CameraCalculatorAbility>(camera) ? camera->Camera.Get() : nullptr;
}

float CameraExtensions::GetZoom(const CameraUnit* camera) {
    const cr::Camera* engineCamera = GetCamera(camera);
    // NaN is unequal even to itself, so a caller has to test the answer with std::isnan, not with
    // ==.
    return engineCamera ? engineCamera->OrthographicSize : NAN;
}

bool CameraExtensions::TrySubscribeZoomChanged(CameraUnit* camera, std::function<void()> action,
                                               IGroupedDisposable& group) {
    auto* calculator = AbilityOf<CameraCalculatorAbility>(camera);
    if (!calculator) {
        Log::Error("Camera has no CameraZoomAbility");
        return false;
    }
    calculator->ZoomChangedAction.AddListener(calculator, std::move(action)).AddTo(group);
    return true;
}

}  // namespace cr
