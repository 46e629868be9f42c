#pragma once

#include "engine/canvas/rect_transform.h"

namespace cr {

class Camera;
class IUnitManager;

// How an overlay is held inside its layer: not at all, within the layer's rectangle, or within the circle that fits
// the layer's width.
enum class ClampType { None, Quad, Circle };

// Moves a world overlay, once a frame after everything has moved, to the point of the screen where its world target
// is. A target that is destroyed leaves the overlay where the target was last.
class FloatingCanvas : public Component {
    REFLECTED(FloatingCanvas, Component)

public:
    // Follows the target, shifted by the offset in the layer's units, through the camera that draws the world (the
    // live IWorldCamera). A null target changes nothing. Without a camera the canvas switches itself off until the
    // next call.
    void Construct(Transform* target, float offsetX, float offsetY);

    // Where an overlay of that size at that point of its parent ends up.
    static Vec2 Clamp(ClampType clamp, Vec2 position, Vec2 size, const Rect& parent);

private:
    void OnCreated() override;
    void OnLateFrame() override;

    Injected<IUnitManager> _unitManager;
    ClampType _clamp = ClampType::None;
    Handle<Camera> _mainCamera;
    Handle<Transform> _target;
    Handle<RectTransform> _self;
    Handle<RectTransform> _parent;
    Vec3 _lastPosition{0};
    Vec2 _delta{0};
};

}  // namespace cr
