#pragma once

#include "engine/scene/component.h"

namespace cr {

// What the bars share: a value from 0 to 1 that the picture follows over a moment.
class SmoothedBar : public Component {
    REFLECTED(SmoothedBar, Component)

public:
    float Value() const { return _value; }
    void SetValue(float value);
    // Setting it also empties the bar.
    float Offset() const { return _offset; }
    void SetOffset(float offset);

    // The value last drawn by smoothing. Immediate redraws neither set nor raise it.
    float ValueSmoothed() const { return _valueSmoothed; }
    DisposableAction<float> ValueChangedSmoothedAction;

protected:
    void OnFirstFrame() override { Redraw(); }
    // Draws what shows the new value at once, and answers whether the fill is to follow smoothly.
    virtual bool DrawTarget(float value) = 0;
    virtual void DrawFill(float value) = 0;

private:
    void Redraw();

    float _offset = 0;
    float _value = 0;
    float _valueAnim = 0;
    float _valueSmoothed = 0;
    CompositeDisposable _tweener;
};

// A bar whose fill slides out to the left of a mask. An empty one still shows Offset of its width.
class ProgressBar : public SmoothedBar {
    REFLECTED(ProgressBar, SmoothedBar)

private:
    bool DrawTarget(float value) override;
    void DrawFill(float value) override;
    void Place(SceneObject& fill, float value) const;

    Handle<SceneObject> _fill;
    Handle<SceneObject> _fillBack;  // jumps ahead of the fill
    bool _dontSmoothIfNoFillBack = true;
    bool _dontSmoothIfZero = true;
};

}  // namespace cr
