#pragma once

#include <optional>

#include "engine/canvas/rect_geometry.h"
#include "engine/scene/component.h"

namespace cr {

// The rectangle of an object on a canvas, y up. It keeps the Transform's local position at the pivot, and moving the
// Transform moves it. On a canvas, world space is the screen in pixels. See docs/canvas.md.
//
//     { "Anchor": "TopRight", "Position": [-40, -40], "Size": 120 }
//     { "Anchor": "StretchBottom", "Size": [0, 200], "Margins": [40, 0] }
class RectTransform final : public Component {
    REFLECTED(RectTransform, Component)

public:
    // The object's rectangle. An object without one gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);
    // Null at the top of a canvas.
    RectTransform* Parent() const;

    // Changing these keeps the anchored position and the size delta.
    Anchors GetAnchors() const;
    void SetAnchors(Anchors anchors);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // What the rectangle adds to the box of its anchors: its size, where they meet in a point.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    // From the anchors' corners to the lower left and upper right corners.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    // In the object's own space, where the pivot is at zero.
    Rect LocalRect() const;

    // On the screen. ScreenRect is the upright box around the four corners.
    Rect ScreenRect() const;
    Vec2 ScreenCenter() const;
    Vec2 ScreenToLocal(Vec2 point) const;
    // Never true for a rectangle that is scaled to nothing.
    bool ContainsScreenPoint(Vec2 point, float margin = 0) const;

    // For layouts. The fixed size is the one that content or SetSize gave, and zero where there is none. A driven
    // size takes its place until it is released or set.
    Vec2 FixedSize() const;
    void DriveSize(Axis axis, std::optional<float> size);
    // Puts the left or top edge that far inside the parent's, and drives the size.
    void DriveSpan(Axis axis, float inset, float size);

    void OnInjected() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

    Vec2 OwnSizeDelta() const;
    Vec2 PositionBias() const;
    Vec2 AnchorPoint() const;
    void Reshape(Anchors anchors, Vec2 pivot, Vec2 sizeDelta);
    void Attach();
    void Follow(const Rect& parentRect);
    void AnnounceResize();

    // Without anchors, an axis with a size is centred and one without is stretched. The size counts on the axes that
    // are not stretched. The position is that of the corner or edge that the anchors name, wherever the pivot is.
    std::optional<Anchors> _anchor;
    std::optional<Vec2> _pivot;  // where the anchors are, unless given
    Vec2 _position{0};
    Vec2 _size{0};
    Insets _margins;

    std::optional<float> _drivenSize[2];
    Rect _parentRect;
    Rect _announcedRect;
    std::optional<Vec2> _placedAt;  // the local position last written; any difference is a move by somebody else
    ObjectId _parentId;
};

}  // namespace cr
