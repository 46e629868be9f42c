/*
 * Brings a bar's picture to its value, at once or by a tween. SetValue and SetOffset keep the old
 * value in _valueAnim, store the new one and call the subclass's Redraw, which draws what must
 * jump and may call Smooth. The tween then comes back through DrawSmoothed on its steps.
 */
#include "ui/elements/progress_bar.h"

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/layout/layout_system.h"

namespace cr {
namespace {

constexpr float SmoothingSeconds = 0.3f;

}  // namespace

DESCRIBE(SmoothedBar) {
    FIELD(_offset);
    FIELD(_value);
}

DESCRIBE(ProgressBar) {
    FIELD(_fill);
    FIELD(_fillBack).Optional();
    FIELD(_dontSmoothIfNoFillBack);
    FIELD(_dontSmoothIfZero);
}

DESCRIBE(ProgressBarTwoTexts) {
    FIELD(_fill);
    FIELD(_sliderFill);
}

void SmoothedBar::SetValue(float value) {
    // The tween starts from the value set last, not from what is drawn: after 0.2 to 0.8, a change
    // to 0.5 runs from 0.8 even if the fill was still on its way.
    _valueAnim = _value;
    _value = Clamp01(value);
    Redraw();
}

void SmoothedBar::SetOffset(float offset) {
    _valueAnim = _value;
    _offset = offset;
    _value = 0;
    Redraw();
}

void SmoothedBar::Smooth() {
    _tweener.Kill();
    _tweener = TweenValue(this, _valueAnim, _value, SmoothingSeconds, [this](float value) {
        _valueSmoothed = value;
        DrawSmoothed(value);
        ValueChangedSmoothedAction.Invoke(value);
    });
}

void ProgressBar::Redraw() {
    // The fill's width must be the one of this frame's layout.
    RebuildLayouts();
    if (!_fillBack && _dontSmoothIfNoFillBack) {
        // A tween left running would go on moving the fill away from the place set here.
        StopSmoothing();
        Place(*_fill, _value);
        return;
    }
    if (_value == 0 && _dontSmoothIfZero) {
        StopSmoothing();
        if (_fillBack) {
            Place(*_fillBack, _value);
        }
        Place(*_fill, _value);
        return;
    }
    if (_fillBack) {
        Place(*_fillBack, _value);
    }
    Smooth();
}

void ProgressBar::DrawSmoothed(float value) {
    Place(*_fill, value);
}

void ProgressBar::Place(RectTransform& fill, float value) const {
    // With an offset of 20 and a width of 200, the value 0 gives x = -180, 0.5 gives -90 and 1
    // gives 0.
    fill.SetAnchoredPosition({(_offset - fill.Width()) * (1 - value), fill.AnchoredPosition().y});
}

void ProgressBarTwoTexts::Redraw() {
    RebuildLayouts();
    Draw(_value);
    Smooth();
}

void ProgressBarTwoTexts::DrawSmoothed(float value) {
    Draw(value);
}

void ProgressBarTwoTexts::Draw(float value) {
    _fill->SetFillAmount(value);
    _sliderFill->SetValueSilently(value);
}

}  // namespace cr
