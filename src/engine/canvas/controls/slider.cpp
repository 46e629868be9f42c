/*
 * Holds a value inside a range and shows it through the anchors of the fill and the handle.
 * Presses and drags become a value in MoveTo and pass through SetValue, which compares the value
 * before and after rounding and clamping to decide whether to raise ValueChanged.
 */
#include "engine/canvas/controls/slider.h"

namespace cr {

DESCRIBE(Slider) {
    FIELD(_value);
    FIELD(_minValue);
    FIELD(_maxValue);
    FIELD(_wholeNumbers);
    FIELD(_fill).Optional();
    FIELD(_handle).Optional();
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        ValueChanged.Invoke(_value);
    }
}

void Slider::SetValueSilently(float value) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The limits are applied
    // last.
    _value = Clamp(_wholeNumbers ? static_cast<float>(RoundHalfToEven(value)) : value, _minValue, _maxValue);
    const float share = NormalizedValue();
    if (_fill) {
        RectTransform::Of(*_fill).SetAnchors({{0, 0}, {share, 1}});
    }
    if (_handle) {
        RectTransform& handle = RectTransform::Of(*_handle);
        Anchors anchors = handle.GetAnchors();
        // Only the horizontal anchors move; the vertical ones stay as authored.
        anchors.Min.x = anchors.Max.x = share;
        handle.SetAnchors(anchors);
    }
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = std::max(min, max);
    // Needed even if the value stays, since its share changes: 5 is half of 0 to 10 but a quarter
    // of 0 to 20.
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Base::OnPointerDown(event);
    MoveTo(event.Position);
}

void Slider::OnDrag(const PointerEvent& event) {
    MoveTo(event.Position);
}

void Slider::OnEnabled() {
    Base::OnEnabled();
    SetValueSilently(_value);
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!IsUsable()) {
        return;
    }
    // The pointer is measured in the parent of the handle or fill, because their anchors are
    // shares of that rectangle.
    const SceneObject* mover = _handle ? _handle : _fill;
    const RectTransform& track = mover ? RectTransform::Of(*mover->Parent()) : GetRectTransform();
    const Rect rect = track.LocalRect();
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(rect.x, rect.Max().x, track.ScreenToLocal(screenPoint).x)));
}

}  // namespace cr
