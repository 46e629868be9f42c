#pragma once

#include "ui/overlays/i_world_camera.h"
#include "world/camera/camera_unit.h"

namespace cr {

class IDisplayDataProvider;
class ILocationBounds;
class IUnitManager;

// Holds where the camera should be and how far out, and brings the real camera a share of the way there in every
// frame. Everything that moves the camera only writes CurrentPosition and CurrentZoom. Until a location's bounds
// arrive it is not ready, and nothing moves.
class CameraCalculatorAbility : public Ability<CameraUnit>, public IPassiveAbility, public IWorldCamera {
    REFLECTED(CameraCalculatorAbility, Ability<CameraUnit>)

public:
    // Raised in every frame in which the real zoom has changed.
    DisposableAction<> ZoomChangedAction;

    // Kept inside the bounds in every frame while this is set. A flight that frames an object clears it.
    bool CanClampPosition = true;
    // The targets: the zoom, and the position of the camera unit (the pivot on the ground).
    float CurrentZoom = 0;
    Vec3 CurrentPosition{0};

    bool IsReady() const { return _bounds.Get() != nullptr; }

    // The overlays over the city project through the unit's camera.
    cr::Camera* WorldCamera() const override { return Unit().Camera.Get(); }

    // The bounds, in their own units.
    float MainBoundsWidth() const;
    float MainBoundsHeight() const;
    float MainBoundsRatio() const { return MainBoundsWidth() / MainBoundsHeight(); }

    // Where the ray through a screen point (pixels from the bottom left) meets the ground; a ray that runs along the
    // ground gives its own origin.
    Vec3 RaycastToSurface(Vec2 screenPoint) const;
    // The ground under the corners of the screen: left bottom, left top, right top, right bottom.
    Vec3 ViewLB() const;
    Vec3 ViewLT() const;
    Vec3 ViewRT() const;
    Vec3 ViewRB() const;
    // The ground that the camera sees now, in the units of the bounds.
    float ViewBoundsWidth() const;
    float ViewBoundsHeight() const;
    float ViewBoundsRatio() const { return ViewBoundsWidth() / ViewBoundsHeight(); }

    // The position on the ground of the bounds nearest to the given one at which the view stays inside them. The
    // range along z always holds the bounds' middle line, z = 0; the range along x gets no such widening.
    Vec3 ClampPosition(Vec3 position) const;

private:
    void Construct() override;
    void Dispose() override { _boundsArrival.Dispose(); }
    void PassiveAct() override;
    void TakeBounds(ILocationBounds& bounds);
    Vec3 ToBounds(Vec3 world) const;

    Injected<IDisplayDataProvider> _displayDataProvider;
    Injected<IUnitManager> _unitManager;
    Handle<ILocationBounds> _bounds;
    Subscription _boundsArrival;
};

}  // namespace cr
