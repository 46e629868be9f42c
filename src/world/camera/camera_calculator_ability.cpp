/*
 * Eases an orthographic camera towards its target zoom and position, and measures the ground it
 * sees. Screen corners are cast onto the ground and turned into the frame of the location's
 * bounds, which gives the view size that ClampPosition needs. Sizes and clamping read the bounds
 * directly, so callers have to check IsReady first, as PassiveAct does.
 */
#include "world/camera/camera_calculator_ability.h"

#include <cfloat>

#include "app/input/i_display_data_provider.h"
#include "engine/render/camera.h"
#include "framework/filters/unit_manager.h"
#include "world/camera/camera_config.h"
#include "world/camera/i_location_bounds.h"

namespace cr {

DESCRIBE(CameraCalculatorAbility) {}

float CameraCalculatorAbility::MainBoundsWidth() const {
    return _bounds->XMax() - _bounds->XMin();
}

float CameraCalculatorAbility::MainBoundsHeight() const {
    return _bounds->ZMax() - _bounds->ZMin();
}

Vec3 CameraCalculatorAbility::RaycastToSurface(Vec2 screenPoint) const {
    const cr::Camera& camera = *Unit().Camera;
    const Vec3 origin = camera.ScreenToWorldPoint({screenPoint, 0});
    // The camera's forward serves for every pixel, because orthographic rays are parallel.
    const Vec3 direction = camera.GetTransform().Forward();
    const float facing = glm::dot(direction, WorldUp);
    // A ray almost level with the ground would meet it at a huge or infinite distance. The limit
    // scales with the direction's length, and its tiny floor also catches a zero direction.
    if (std::abs(facing) < std::max(1e-6f * glm::length(direction), 8 * FLT_MIN)) {
        return origin;
    }
    // Solves for height 0: from a height of 30 with a facing of -0.6, the ray travels 50 lengths
    // of the direction.
    return origin + direction * (-origin.y / facing);
}

Vec3 CameraCalculatorAbility::ViewLB() const {
    return RaycastToSurface({0, 0});
}

Vec3 CameraCalculatorAbility::ViewLT() const {
    return RaycastToSurface({0, _displayDataProvider->Height()});
}

Vec3 CameraCalculatorAbility::ViewRT() const {
    return RaycastToSurface(_displayDataProvider->Size());
}

Vec3 CameraCalculatorAbility::ViewRB() const {
    return RaycastToSurface({_displayDataProvider->Width(), 0});
}

float CameraCalculatorAbility::ViewBoundsWidth() const {
    return ToBounds(ViewRT()).x - ToBounds(ViewLB()).x;
}

float CameraCalculatorAbility::ViewBoundsHeight() const {
    return ToBounds(ViewRT()).z - ToBounds(ViewLB()).z;
}

Vec3 CameraCalculatorAbility::ClampPosition(Vec3 position) const {
    const float halfWidth = ViewBoundsWidth() / 2;
    const float halfHeight = ViewBoundsHeight() / 2;
    const Vec3 local = ToBounds(position);
    // With bounds from -50 to 50 and a view 40 wide, x stays between -30 and 30.
    const float x = Clamp(local.x, _bounds->XMin() + halfWidth, _bounds->XMax() - halfWidth);
    // With bounds from -20 to 20 and a view 60 high, the plain limits would cross at 10 and -10;
    // the widening turns both into 0, so the view is centred.
    const float z =
        Clamp(local.z, std::min(_bounds->ZMin() + halfHeight, 0.0f), std::max(_bounds->ZMax() - halfHeight, 0.0f));
    return _bounds->BoundsFrame().TransformPoint({x, 0, z});
}

Vec3 CameraCalculatorAbility::ToBounds(Vec3 world) const {
    return _bounds->BoundsFrame().InverseTransformPoint(world);
}

// Bounds that were there before the camera are not taken: each location brings its own camera.
void CameraCalculatorAbility::Construct() {
    // The callback captures this, so the subscription is kept for Dispose to drop.
    _boundsArrival = _unitManager->AddInitializedCallback<ILocationBounds>(
        this, [this](ILocationBounds& bounds) { TakeBounds(bounds); });
}

void CameraCalculatorAbility::TakeBounds(ILocationBounds& bounds) {
    _bounds = bounds;
    Unit().GetTransform().SetRotation(bounds.BoundsFrame().Rotation());
    // The real zoom and its target are set together, and the target position is the present one,
    // so the camera does not glide when a location opens.
    Unit().Camera->OrthographicSize = Unit().CameraConfig->MaxZoom;
    CurrentZoom = Unit().CameraConfig->MaxZoom;
    CurrentPosition = Unit().GetTransform().Position();
}

void CameraCalculatorAbility::PassiveAct() {
    if (!IsReady()) {
        return;
    }
    const CameraConfig& config = *Unit().CameraConfig;
    cr::Camera& camera = *Unit().Camera;
    const float zoom = camera.OrthographicSize;
    if (CanClampPosition) {
        // Measured with the zoom of the last frame, as the new one is set only below.
        CurrentPosition = ClampPosition(CurrentPosition);
    }
    // A share of 1 lands exactly on the target.
    const float zoomShare = Clamp01(config.ZoomInterpolationSpeed * DeltaTime());
    // At speed 10 a frame of 0.02 s gives a share of 0.2, so a zoom of 36 heading for 26 becomes
    // 34. Frames of 0.1 s or more arrive at once, without overshooting.
    camera.OrthographicSize = zoomShare == 1 ? CurrentZoom : zoom + (CurrentZoom - zoom) * zoomShare;
    Transform& pivot = Unit().GetTransform();
    const float moveShare = Clamp01(config.DragInterpolationSpeed * DeltaTime());
    const Vec3 position = pivot.Position();
    pivot.SetPosition(moveShare == 1 ? CurrentPosition : position + (CurrentPosition - position) * moveShare);
    // Raised after the move, so listeners see the new zoom and position together.
    if (camera.OrthographicSize != zoom) {
        ZoomChangedAction.Invoke();
    }
}

}  // namespace cr
