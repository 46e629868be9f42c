#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class RectTransform;

// A looping swell of an object's scale, to draw the eye to it; or one swell at a time.
class PulseAnimation : public Component {
    REFLECTED(PulseAnimation, Component)

public:
    // On: swells and shrinks back without end. Off: eases back to the start scale.
    void SetActiveAnim(bool isActive);
    // One swell and back.
    void PlayOneTime();
    // Back to the start scale at once.
    void HardStop();

    // The start scale that suits a rectangle: a wide one swells more in height, a tall one more in width.
    static Vec3 StartScaleFor(Vec2 size);

private:
    void OnEnabled() override;
    void OnDisabled() override { SetActiveAnim(false); }
    void OnDestroyed() override { KillTweens(GetTransform()); }

    bool _autoSetupScale = false;
    Handle<RectTransform> _rectSource;
    Vec3 _startScale{1};
    float _factor = 1.2f;
    float _speed = 1;
    float _speedFinish = 1;
    float _delay = 0;
    Ease _ease = Ease::Linear;
    Ease _easeFinish = Ease::Linear;
    bool _isActiveAwake = true;
    Tween _tween;
};

}  // namespace cr
