#pragma once

#include "engine/canvas/controls/control.h"

namespace cr {

// A value chosen along a horizontal track. The descendant "fill" is stretched over that share of its parent, and
// "handle" is anchored at that point of its parent; both are optional.
class Slider : public Control, public IDragHandler {
    REFLECTED(Slider, Control)

public:
    float Value() const { return _value; }
    // The value is held inside the range. An equal one raises nothing.
    void SetValue(float value);
    void SetValueSilently(float value);
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool wholeNumbers);

    DisposableAction<float> ValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) const override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void MoveTo(Vec2 screenPoint);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Handle<SceneObject> _fill;
    Handle<SceneObject> _handle;
};

}  // namespace cr
