#pragma once

#include <map>
#include <optional>

#include "engine/tween/tween.h"
#include "world/camera/camera_unit.h"
#include "world/camera/screen_point.h"

namespace cr {

class CameraCalculatorAbility;
class CameraZoomAbility;
class IDisplayDataProvider;

// Flies the camera to a point and zoom with an eased move, holding the player's control off meanwhile, and back
// to the view that it left.
class CameraFocusAbility : public Ability<CameraUnit> {
    REFLECTED(CameraFocusAbility, Ability<CameraUnit>)

public:
    // The screen point of each framing: the screen's width and height divided by these.
    static const std::map<ScreenPoint, Vec2> ScreenOffsets;

    DisposableAction<> StartFocusAction;
    DisposableAction<> EndFocusAction;

    bool IsInFocus() const { return _isInFocus; }

    // A zoom of -1 is the camera's own focus zoom. The task ends when the zoom is near its target, or at once when the
    // flight is replaced by another, which then does the ending; the move may still be under way.
    Task<> Focus(Vec3 position, float zoom, bool saveValues, bool clampPosition);
    // Flies so that the position shows at the screen point when the zoom is reached; the target is left unclamped.
    Task<> Focus(Vec3 position, ScreenPoint screenPoint, float overrideZoom, bool saveValues);
    // The same, at a point of the screen in pixels from its lower left corner.
    Task<> Focus(Vec3 position, Vec2 shownAt, float overrideZoom, bool saveValues);
    // Back to the saved zoom, and to the saved position if the camera is set to return. Without a saved view the
    // camera stays where it is.
    Task<> Unfocus();

private:
    struct SavedView {
        Vec3 Position{0};
        float Zoom = 0;
    };

    void Initialize() override;
    float TargetZoomOf(float zoom) const;

    bool _returnPosition = false;
    Injected<IDisplayDataProvider> _displayDataProvider;
    Handle<CameraCalculatorAbility> _calculator;
    Handle<CameraZoomAbility> _zoomAbility;
    std::optional<SavedView> _savedView;
    TweenSequence _tween;
    bool _isInFocus = false;
    int _flights = 0;  // counts the flights begun, so that a replaced one can tell
};

}  // namespace cr
