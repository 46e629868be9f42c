#pragma once

#include <functional>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

// A scale pulse that grows a rectangle by the same number of units on each side, whatever its size: `count` times
// out and back, or without end for 0. It rests at the scale that the object had when it was created.
class NormalizedPulseAnimation : public Component {
    REFLECTED(NormalizedPulseAnimation, Component)

public:
    // From the rest scale, after the delay. The callback follows the last pulse, once the animation has stopped.
    void Play(std::function<void()> endCallback = nullptr);
    // Eases back to the rest scale.
    void Stop();
    // The scale at the top of a pulse, from the size that rectSource has now.
    void RecalculateFactor();

    int count = 1;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { KillTweens(this); }
    // 0 at rest, 1 at the top of a pulse.
    void ShowPhase(float phase);

    bool playOnEnable = false;
    Handle<RectTransform> rectSource;
    float padding = 10;     // units beyond each edge
    float duration = 0.5f;  // of one half pulse
    float delay = 0;
    Ease ease = Ease::InOutSine;
    Vec3 _startScale{1};
    Tween _tween;
    Vec3 _scaleFactor{1};
    float _phase = 0;
};

}  // namespace cr
