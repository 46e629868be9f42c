#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/tween/tween.h"

namespace cr {

class Image;
class Slider;

// What the bars share: a value from 0 to 1 that the picture follows over 0.3 seconds.
class SmoothedBar : public Component {
    REFLECTED(SmoothedBar, Component)

public:
    float Value() const { return _value; }
    // Held within 0 to 1.
    void SetValue(float value);
    float Offset() const { return _offset; }
    // Also empties the bar.
    void SetOffset(float offset);

    // The value last drawn by smoothing; drawing at once neither sets nor raises it.
    float ValueSmoothed() const { return _valueSmoothed; }
    DisposableAction<float> ValueChangedSmoothedAction;

protected:
    void OnFirstFrame() override { Redraw(); }
    virtual void Redraw() = 0;

    // Draws from the value before the last change to the value, through DrawSmoothed.
    void Smooth();
    // A bar drawn at once takes over from a smoothing that still runs.
    void StopSmoothing() { _tweener.Kill(); }
    virtual void DrawSmoothed(float value) = 0;

    float _offset = 0;
    float _value = 0;
    float _valueAnim = 0;

private:
    Tween _tweener;
    float _valueSmoothed = 0;
};

// A bar whose fill slides out sideways from under a mask: the fill is placed at (offset - its width) * (1 - value),
// so that an empty bar still shows offset of it. A back fill jumps to a new value while the fill follows.
class ProgressBar : public SmoothedBar {
    REFLECTED(ProgressBar, SmoothedBar)

private:
    void Redraw() override;
    void DrawSmoothed(float value) override;
    void Place(RectTransform& fill, float value) const;

    Handle<RectTransform> _fill;
    Handle<RectTransform> _fillBack;
    bool _dontSmoothIfNoFillBack = true;
    bool _dontSmoothIfZero = true;
};

// A bar drawn twice over: as an image filled by amount and as a slider.
class ProgressBarTwoTexts : public SmoothedBar {
    REFLECTED(ProgressBarTwoTexts, SmoothedBar)

private:
    void Redraw() override;
    void DrawSmoothed(float value) override;
    void Draw(float value);

    Handle<Image> _fill;
    Handle<Slider> _sliderFill;
};

}  // namespace cr
