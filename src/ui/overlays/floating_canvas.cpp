/*
 * Keeps an overlay over a world target. Construct picks the target and camera and switches the
 * component on; each late frame then projects the target's last known position to the screen,
 * converts it to the parent's space, adds the offset and clamps the result. PointAt compares the
 * wanted point with the clamped one to decide what the overlay shows.
 */
#include "ui/overlays/floating_canvas.h"

#include "engine/render/camera.h"
#include "framework/filters/unit_manager.h"
#include "ui/overlays/i_world_camera.h"

namespace cr {

DESCRIBE(FloatingCanvas) {
    FIELD(_clamp);
    FIELD(_insets);
    FIELD(_pointer).Optional();
    FIELD(_hiddenWhileHeld).Optional();
    FIELD(_shownWhileOut).Optional();
}

void FloatingCanvas::Construct(Transform* target, float offsetX, float offsetY) {
    if (!target) {
        return;
    }
    _delta = {offsetX, offsetY};
    const IWorldCamera* camera = _unitManager->Get<IWorldCamera>();
    _mainCamera = camera ? camera->WorldCamera() : nullptr;
    _target = target;
    _lastPosition = target->Position();
    SetEnabled(true);
}

void FloatingCanvas::OnCreated() {
    _self = GetComponent<RectTransform>();
    // The parent is looked up once, here, so a later change of parent is not noticed.
    SceneObject* parent = GetObject().Parent();
    _parent = parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void FloatingCanvas::OnLateFrame() {
    if (!_mainCamera || !_self || !_parent) {
        SetEnabled(false);
        return;
    }
    if (_target) {
        _lastPosition = _target->Position();
    }
    const Vec3 screen = _mainCamera->WorldToScreenPoint(_lastPosition);
    const Vec2 position = _parent->ScreenToLocal(Vec2(screen)) + _delta;
    const Rect layer = _parent->LocalRect();
    Rect area = layer;
    // Any other number of insets leaves the area whole. With a Quad clamp, a layer from -500 to
    // 500, a right inset of 100 and an overlay 80 wide, a target at 450 is placed at 400 - 40 =
    // 360: held, but not out, since isOut tests the wanted point against the whole layer.
    if (_insets.size() == 4) {
        area = Rect::FromMinMax(area.Min() + Vec2(_insets[0], _insets[1]), area.Max() - Vec2(_insets[2], _insets[3]));
    }
    const Vec2 placed = _clamp == ClampType::None ? position : Clamp(_clamp, position, _self->Size(), area);
    _self->SetAnchoredPosition(placed);
    const bool isOut = position.x < layer.x || position.y < layer.y || position.x > layer.x + layer.width ||
                       position.y > layer.y + layer.height;
    PointAt(position, placed, isOut);
}

void FloatingCanvas::PointAt(Vec2 target, Vec2 position, bool isOut) {
    const Vec2 offset = target - position;
    // The tolerance of one unit also means that the normalize below never gets a zero vector.
    _isHeld = glm::length(offset) > 1;
    if (_hiddenWhileHeld) {
        _hiddenWhileHeld->SetActive(!_isHeld);
    }
    if (_shownWhileOut) {
        _shownWhileOut->SetActive(_isHeld && isOut);
    }
    if (!_pointer) {
        return;
    }
    _pointer->GetObject().SetActive(_isHeld);
    if (!_isHeld) {
        return;
    }
    const Vec2 direction = glm::normalize(offset);
    // The nearer side limits the reach: for a half size of (40, 20) and direction (0.6, 0.8), the
    // smaller of 66.7 and 25 is 25, and an arrow 30 wide is centred at 40.
    const Vec2 half = _self->Size() * 0.5f;
    // Out to the overlay's rectangle along the direction, and half the arrow beyond it.
    const float reach = std::min(std::abs(direction.x) > 0 ? half.x / std::abs(direction.x) : half.y,
                                 std::abs(direction.y) > 0 ? half.y / std::abs(direction.y) : half.x);
    _pointer->SetAnchoredPosition(direction * (reach + _pointer->Size().x * 0.5f));
    _pointer->GetTransform().SetLocalRotation(glm::angleAxis(std::atan2(direction.y, direction.x), Vec3(0, 0, 1)));
}

Vec2 FloatingCanvas::Clamp(ClampType clamp, Vec2 position, Vec2 size, const Rect& parent) {
    switch (clamp) {
        case ClampType::Circle: {
            // Measured from the parent's local origin, by width alone: a parent 1000 wide and an
            // overlay 80 wide give 460, so (600, 800) comes back as (276, 368).
            const float radius = parent.width / 2 - size.x / 2;
            const float length = glm::length(position);
            return length > radius && length > 0 ? position / length * radius : position;
        }
        case ClampType::Quad: {
            // The lower bound wins for an overlay larger than its parent.
            const auto hold = [](float value, float low, float high) { return std::max(low, std::min(value, high)); };
            return {hold(position.x, parent.x + size.x / 2, parent.x + parent.width - size.x / 2),
                    hold(position.y, parent.y + size.y / 2, parent.y + parent.height - size.y / 2)};
        }
        case ClampType::None:
            break;
    }
    return position;
}

}  // namespace cr
