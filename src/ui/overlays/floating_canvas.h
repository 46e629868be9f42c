#pragma once

#include <vector>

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

    // True while a clamp holds the overlay away from the point over its target, as when the target is off the
    // screen or under the HUD.
    bool IsHeld() const { return _isHeld; }
    // Where the target is, or was last.
    Vec3 TargetPosition() const { return _lastPosition; }

private:
    void OnCreated() override;
    void OnLateFrame() override;
    // Shows the pointer while the overlay is held, at its edge and turned toward the target's own point.
    void PointAt(Vec2 target, Vec2 position, bool isOut);

    Injected<IUnitManager> _unitManager;
    ClampType _clamp = ClampType::None;
    // How far, in the layer's units, a clamp keeps the overlay from the layer's left, bottom, right and top edges:
    // clear of the HUD's counters and bottom bar.
    std::vector<float> _insets;
    // An arrow of the overlay that points from its edge to the target while the overlay is held; its picture points
    // to the right.
    Handle<RectTransform> _pointer;
    // A part of the overlay that only shows over the target itself, and one that only shows while the target is off
    // the layer altogether: held only clear of the HUD, the overlay may lie over its target, which takes the taps.
    Handle<SceneObject> _hiddenWhileHeld;
    Handle<SceneObject> _shownWhileOut;
    bool _isHeld = false;
    Handle<Camera> _mainCamera;
    Handle<Transform> _target;
    Handle<RectTransform> _self;
    Handle<RectTransform> _parent;
    Vec3 _lastPosition{0};
    Vec2 _delta{0};
};

}  // namespace cr
