#include "world/camera/camera_focus_ability.h"

#include "app/input/i_display_data_provider.h"
#include "engine/render/camera.h"
#include "world/camera/camera_calculator_ability.h"
#include "world/camera/camera_config.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_zoom_ability.h"

namespace cr {
namespace {

// The wait for a flight ends this near its zoom.
constexpr float ZoomReachedDistance = 2;

}  // namespace

DESCRIBE(CameraFocusAbility) {
    FIELD(_returnPosition);
}

const std::map<ScreenPoint, Vec2> CameraFocusAbility::ScreenOffsets = {
    {ScreenPoint::Center, {2, 2}},
    {ScreenPoint::Top, {2, 2.8f}},
    {ScreenPoint::Bottom, {2, 1.5f}},
};

void CameraFocusAbility::Initialize() {
    _calculator = GetAbility<CameraCalculatorAbility>();
    _zoomAbility = GetAbility<CameraZoomAbility>();
}

float CameraFocusAbility::TargetZoomOf(float zoom) const {
    return zoom == -1 ? Unit().CameraConfig->MinFocusZoom : zoom;
}

// The zoom goes through the zoom ability, which keeps it under the bounce border; the wait is for the zoom that
// can be reached, so that a flight asked for more still ends.
Task<> CameraFocusAbility::Focus(Vec3 position, float zoom, bool saveValues, bool clampPosition) {
    if (!IsActive() || !_calculator->IsReady()) {
        co_return;
    }
    const int flight = ++_flights;
    _isInFocus = true;
    StartFocusAction.Invoke();
    const Vec3 from = Unit().GetTransform().Position();
    const float fromZoom = CameraExtensions::GetZoom(&Unit());
    if (saveValues) {
        _savedView = SavedView{from, fromZoom};
    }
    CameraExtensions::Lock(&Unit());
    _calculator->CanClampPosition = clampPosition;

    const CameraConfig& config = *Unit().CameraConfig;
    const float targetZoom = TargetZoomOf(zoom);
    const Tween move = TweenValue(this, from, position, config.FocusDuration, [this](Vec3 step) {
                           _calculator->CurrentPosition = step;
                       }).SetEase(Ease::InOutSine);
    const Tween zoomIn = TweenValue(this, fromZoom, targetZoom, config.FocusDuration, [this](float step) {
                             _zoomAbility->SetZoom(step);
                         }).SetEase(Ease::InOutSine);
    _tween.Kill();
    _tween = TweenSequence(this).Append(move).Join(zoomIn);

    const float reachable = std::min(targetZoom, config.MaxZoomBounceBorder);
    // Only the zoom is waited for: a flight that starts at its zoom hands the camera back at once, and the move
    // glides on to its end.
    co_await Until([this, flight, reachable] {
        return flight != _flights || std::abs(CameraExtensions::GetZoom(&Unit()) - reachable) < ZoomReachedDistance;
    });
    if (flight != _flights) {
        co_return;
    }
    _isInFocus = false;
    _calculator->CanClampPosition = true;
    CameraExtensions::Unlock(&Unit());
    EndFocusAction.Invoke();
}

Task<> CameraFocusAbility::Focus(Vec3 position, ScreenPoint screenPoint, float overrideZoom, bool saveValues) {
    const Vec2 screen = _displayDataProvider->Size();
    return Focus(position, screen - screen / ScreenOffsets.at(screenPoint), overrideZoom, saveValues);
}

// The shift is measured on the ground and scaled to the zoom that the flight ends at, so that the point is framed
// where asked once the camera arrives, and stays there when the target is put back on the ground. The camera's centre
// goes as far from the position as the point is from the screen's centre, the other way.
Task<> CameraFocusAbility::Focus(Vec3 position, Vec2 shownAt, float overrideZoom, bool saveValues) {
    if (!IsActive()) {
        return {};
    }
    const float zoom = TargetZoomOf(overrideZoom);
    const float presentZoom = CameraExtensions::GetZoom(&Unit());
    const Vec2 screen = _displayDataProvider->Size();
    const Vec3 shift = _calculator->RaycastToSurface(screen - shownAt) - _calculator->RaycastToSurface(screen / 2.0f);
    const float scale = presentZoom > 0 ? std::min(zoom, Unit().CameraConfig->MaxZoomBounceBorder) / presentZoom : 1;
    return Focus(position + shift * scale, zoom, saveValues, false);
}

Task<> CameraFocusAbility::Unfocus() {
    if (!IsActive() || !_savedView) {
        return {};
    }
    const Vec3 position = _returnPosition ? _savedView->Position : Unit().GetTransform().Position();
    return Focus(position, _savedView->Zoom, false, true);
}

}  // namespace cr
