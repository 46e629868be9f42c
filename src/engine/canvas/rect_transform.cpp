/*
 * Places a rectangle in its parent from anchors, pivot, position, size and margins, and passes
 * changes on to its children. The parent's rectangle is cached in _parentRect, which Follow
 * refreshes and the calculations read. Setters of anchors, pivot and size go through Reshape, and
 * placing goes through SetAnchoredPosition, which writes the transform. Sizes that layouts set are
 * kept apart in _drivenSize and win over the rectangle's own. AnnounceResize then tells children
 * and canvas elements, whose response can mark layouts for another rebuild.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/layout_system.h"

namespace cr {

DESCRIBE(RectTransform) {
    FIELD(_anchor);
    FIELD(_pivot);
    FIELD(_position);
    FIELD(_size);
    FIELD(_margins);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    auto& added = object.AddComponent<RectTransform>();
    added.Attach();
    return added;
}

RectTransform* RectTransform::Parent() const {
    SceneObject* parent = GetObject().Parent();
    // Of gives the parent a rectangle if it lacks one, so this getter can add components, and does
    // so up the tree until no rectangle or canvas is found.
    if (!parent || !(parent->GetComponentInParent<RectTransform>() || parent->GetComponentInParent<Canvas>())) {
        return nullptr;
    }
    return &Of(*parent);
}

Anchors RectTransform::GetAnchors() const {
    if (_anchor) {
        return *_anchor;
    }
    // Without authored anchors, an axis of size 0 stretches and any other is centred: a size of
    // (100, 0) gives (0.5, 0) to (0.5, 1).
    const Vec2 reach(_size.x == 0 ? 0.5f : 0, _size.y == 0 ? 0.5f : 0);
    return {Vec2(0.5f) - reach, Vec2(0.5f) + reach};
}

void RectTransform::SetAnchors(Anchors anchors) {
    Reshape(anchors, Pivot(), OwnSizeDelta());
}

Vec2 RectTransform::Pivot() const {
    return _pivot ? *_pivot : GetAnchors().Middle();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Reshape(GetAnchors(), pivot, OwnSizeDelta());
}

Vec2 RectTransform::AnchoredPosition() const {
    // Other code may have moved the transform since it was last placed here; that distance counts
    // as part of the position.
    const Vec2 moved = _placedAt ? Vec2(GetTransform().LocalPosition()) - *_placedAt : Vec2(0);
    return _position + PositionBias() + moved;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _position = position - PositionBias();
    _placedAt = AnchorPoint() + position;
    Transform& transform = GetTransform();
    if (Vec2(transform.LocalPosition()) != *_placedAt) {
        transform.SetLocalPosition(Vec3(*_placedAt, transform.LocalPosition().z));
    }
}

Vec2 RectTransform::SizeDelta() const {
    const Vec2 box = GetAnchors().Span() * _parentRect.Size();
    const Vec2 own = OwnSizeDelta();
    return {_drivenSize[0] ? *_drivenSize[0] - box.x : own.x, _drivenSize[1] ? *_drivenSize[1] - box.y : own.y};
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    _drivenSize[0] = _drivenSize[1] = std::nullopt;
    Reshape(GetAnchors(), Pivot(), delta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Vec2 RectTransform::Size() const {
    const Vec2 own = GetAnchors().Span() * _parentRect.Size() + OwnSizeDelta();
    return {_drivenSize[0].value_or(own.x), _drivenSize[1].value_or(own.y)};
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - GetAnchors().Span() * _parentRect.Size());
}

void RectTransform::SetSize(Axis axis, float size) {
    Vec2 delta = OwnSizeDelta();
    Along(delta, axis) = size - Along(GetAnchors().Span() * _parentRect.Size(), axis);
    _drivenSize[static_cast<int>(axis)].reset();
    Reshape(GetAnchors(), Pivot(), delta);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -size * Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const {
    const Rect rect = LocalRect();
    Vec2 min(std::numeric_limits<float>::infinity());
    Vec2 max = -min;
    // Under rotation any corner can be the outermost, so all four are taken. The result is the
    // upright box around them.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = GetTransform().TransformPoint(Vec3(rect.Min() + rect.Size() * corner, 0));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Vec2 RectTransform::ScreenCenter() const {
    return GetTransform().TransformPoint(Vec3(LocalRect().Center(), 0));
}

// Only the plane of the screen is inverted, so a depth scaled to zero does no harm.
Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
    const Mat4& matrix = GetTransform().LocalToWorld();
    const glm::mat2 plane(matrix);
    return glm::determinant(plane) == 0 ? Vec2(0) : glm::inverse(plane) * (point - Vec2(matrix[3]));
}

bool RectTransform::ContainsScreenPoint(Vec2 point, float margin) const {
    // A rectangle scaled to nothing is turned away here, because ScreenToLocal answers (0, 0) for
    // it, which is the pivot and would usually count as inside.
    return glm::determinant(glm::mat2(GetTransform().LocalToWorld())) != 0 &&
           LocalRect().Expanded(margin).Contains(ScreenToLocal(point));
}

Vec2 RectTransform::FixedSize() const {
    const Vec2 span = GetAnchors().Span();
    return {span.x == 0 ? _size.x : 0, span.y == 0 ? _size.y : 0};
}

void RectTransform::DriveSize(Axis axis, std::optional<float> size) {
    _drivenSize[static_cast<int>(axis)] = size;
    AnnounceResize();
}

void RectTransform::DriveSpan(Axis axis, float inset, float size) {
    DriveSize(axis, size);
    // y points up but the inset counts from the top: with the parent's top at 100, an inset of 10
    // and a size of 30, a pivot in the middle lands at 100 - 10 - 15 = 75.
    const float pivot = axis == Axis::Horizontal ? _parentRect.x + inset + size * Pivot().x
                                                 : _parentRect.Max().y - inset - size * (1 - Pivot().y);
    Vec2 position = AnchoredPosition();
    Along(position, axis) = pivot - Along(AnchorPoint(), axis);
    SetAnchoredPosition(position);
}

void RectTransform::OnInjected() {
    Attach();
}

void RectTransform::OnEnabled() {
    System<LayoutSystem>().MarkDirty(GetObject());
}

void RectTransform::OnDisabled() {
    System<LayoutSystem>().MarkDirty(GetObject());
}

void RectTransform::OnParentChanged() {
    const RectTransform* parent = Parent();
    if (_parentId == (parent ? parent->GetInstanceID() : ObjectId{})) {
        return;
    }
    const Vec2 local = GetTransform().LocalPosition();
    // A local position other than the placed one is taken as a sign that the change of parent
    // recomputed it. It is read before Attach, which places the rectangle anew, and restored
    // afterwards.
    const bool keepsWorldPosition = _placedAt && local != *_placedAt;
    _drivenSize[0] = _drivenSize[1] = std::nullopt;
    Attach();
    if (keepsWorldPosition) {
        SetAnchoredPosition(local - AnchorPoint());
    }
}

Vec2 RectTransform::OwnSizeDelta() const {
    const Vec2 span = GetAnchors().Span();
    return {span.x == 0 ? _size.x : -_margins.Total().x, span.y == 0 ? _size.y : -_margins.Total().y};
}

// From the authored position to the anchored one: the margins move the anchors, and the pivot may lie elsewhere.
Vec2 RectTransform::PositionBias() const {
    const Anchors anchors = GetAnchors();
    const Vec2 near(_margins.Left, _margins.Bottom);
    const Vec2 stretched = near - _margins.Total() * Pivot();
    // Anchored to the parent's right edge, a rectangle 100 wide with a central pivot and no
    // margins has a bias of 100 * (0.5 - 1) = -50, so an authored position of 0 puts it just
    // inside that edge.
    const Vec2 fixed = near - _margins.Total() * anchors.Min + _size * (Pivot() - anchors.Min);
    return {anchors.Span().x == 0 ? fixed.x : stretched.x, anchors.Span().y == 0 ? fixed.y : stretched.y};
}

Vec2 RectTransform::AnchorPoint() const {
    const Anchors anchors = GetAnchors();
    return _parentRect.Min() + _parentRect.Size() * (anchors.Min + anchors.Span() * Pivot());
}

void RectTransform::Reshape(Anchors anchors, Vec2 pivot, Vec2 sizeDelta) {
    const Vec2 position = AnchoredPosition();
    const bool isChanged = anchors != GetAnchors() || pivot != Pivot() || sizeDelta != OwnSizeDelta();
    if (isChanged) {
        // On a stretched axis the delta is split evenly, so -40 becomes a margin of 20 on each
        // side; SetAnchoredPosition works any unevenness into _position. The anchored position is
        // what stays the same, so new anchors can move the rectangle.
        const Vec2 margin(anchors.Span().x == 0 ? 0 : -sizeDelta.x / 2, anchors.Span().y == 0 ? 0 : -sizeDelta.y / 2);
        _anchor = anchors;
        _pivot = pivot;
        _size = sizeDelta;
        _margins = {margin.x, margin.y, margin.x, margin.y};
        SetAnchoredPosition(position);
        System<LayoutSystem>().MarkDirty(GetObject());
    }
    // This runs even when nothing compared above differs, because the caller may have dropped a
    // driven size, and that alone changes the rectangle.
    AnnounceResize();
}

void RectTransform::Attach() {
    const RectTransform* parent = Parent();
    _parentId = parent ? parent->GetInstanceID() : ObjectId{};
    Follow(parent ? parent->LocalRect() : Rect{});
}

void RectTransform::Follow(const Rect& parentRect) {
    _parentRect = parentRect;
    // This is not idle: the anchor point moves with the new parent rectangle, so the same anchored
    // position gives another local one.
    SetAnchoredPosition(AnchoredPosition());
    AnnounceResize();
}

void RectTransform::AnnounceResize() {
    const Rect rect = LocalRect();
    // The new rectangle is stored before anyone is told, so a listener that leads back here
    // without changing it ends the recursion.
    if (std::exchange(_announcedRect, rect) == rect) {
        return;
    }
    // Children follow first, so that an element's OnResized already finds them placed in the new
    // rectangle.
    for (const SceneObject* child : GetObject().Children()) {
        if (auto* childRect = child->GetComponent<RectTransform>()) {
            childRect->Follow(rect);
        }
    }
    for (CanvasElement* element : GetObject().GetComponents<CanvasElement>()) {
        if (element->IsActiveAndEnabled()) {
            element->OnResized();
        }
    }
}

}  // namespace cr
