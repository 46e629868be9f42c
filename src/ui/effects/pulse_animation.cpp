/*
 * Drives the object's scale between _startScale and _startScale times _factor, either as an
 * endless loop or as one swell. Both modes share _tween, so starting one ends the other. The start
 * scale comes from the template or, with _autoSetupScale, from the size of _rectSource.
 */
#include "ui/effects/pulse_animation.h"

#include "engine/canvas/rect_transform.h"
#include "engine/tween/transform_tweens.h"

namespace cr {

DESCRIBE(PulseAnimation) {
    FIELD(_autoSetupScale);
    FIELD(_rectSource).Optional();
    FIELD(_startScale);
    FIELD(_factor);
    FIELD(_speed);
    FIELD(_speedFinish);
    FIELD(_delay);
    FIELD(_ease);
    FIELD(_easeFinish);
    FIELD(_isActiveAwake);
}

// A 200 by 100 rectangle gets 1 in x and 100 / 200 * 0.5 + 1 = 1.25 in y; 100 by 200 gets the
// reverse. Dividing by the longer side keeps the extra at half or less.
Vec3 PulseAnimation::StartScaleFor(Vec2 size) {
    if (size.x > size.y) {
        return {1, size.y / size.x * 0.5f + 1, 0};
    }
    if (size.y > size.x) {
        return {size.x / size.y * 0.5f + 1, 1, 0};
    }
    return Vec3(1);
}

void PulseAnimation::OnEnabled() {
    if (!_isActiveAwake) {
        return;
    }
    if (_autoSetupScale && _rectSource) {
        // Overwrites the template's value, and is worked out again on each enable, so a changed
        // size is picked up.
        _startScale = StartScaleFor(_rectSource->Size());
    }
    GetTransform().SetLocalScale(_startScale);
    SetActiveAnim(true);
}

void PulseAnimation::SetActiveAnim(bool isActive) {
    _tween.Kill();
    if (isActive) {
        _tween = TweenScale(*this, _startScale * _factor, _speed)
                     .SetDelay(_delay)
                     .SetEase(_ease)
                     .SetLoops(Tween::Endless, LoopType::Yoyo);
    } else {
        // Shrinks from the current scale in half the time of a swell.
        _tween = TweenScale(*this, _startScale, _speed / 2).SetEase(_ease);
    }
}

void PulseAnimation::PlayOneTime() {
    _tween.Kill();
    GetTransform().SetLocalScale(_startScale);
    // The delay holds the swell at its peak: _speed, then _delay, then _speedFinish, which is 1 +
    // 0 + 1 = 2 seconds with the defaults.
    _tween = TweenSequence(this)
                 .Append(TweenScale(*this, _startScale * _factor, _speed).SetEase(_ease))
                 .Append(TweenScale(*this, _startScale, _speedFinish).SetDelay(_delay).SetEase(_easeFinish));
}

void PulseAnimation::HardStop() {
    GetTransform().SetLocalScale(_startScale);
    // Goes by the transform rather than by _tween, so other tweens on it end as well.
    KillTweens(GetTransform());
}

}  // namespace cr
