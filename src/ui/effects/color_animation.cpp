/*
 * Holds a single colour tween, replaced on each call of SetActiveAnim. The speeds are durations,
 * so a larger _speed makes a slower change.
 */
#include "ui/effects/color_animation.h"

#include "engine/canvas/graphics/image.h"
#include "engine/tween/canvas_tweens.h"

namespace cr {

DESCRIBE(ColorAnimation) {
    FIELD(_image);
    FIELD(_startColor);
    FIELD(_endColor);
    FIELD(_speed);
    FIELD(_speedFinish);
    FIELD(_delay);
    FIELD(_ease);
    FIELD(_easeFinish);
    FIELD(_isActiveAwake);
}

void ColorAnimation::OnEnabled() {
    if (_isActiveAwake) {
        SetActiveAnim(true);
    }
}

void ColorAnimation::SetActiveAnim(bool isActive) {
    _tween.Kill();
    if (isActive) {
        // The loop swings between the colour it finds and _endColor, so the image is put on
        // _startColor first.
        _image->SetColor(_startColor);
        _tween = TweenColor(Handle<Graphic>(*_image), _endColor, _speed)
                     .SetDelay(_delay)
                     .SetEase(_ease)
                     .SetLoops(Tween::Endless, LoopType::Yoyo)
                     .OwnedBy(this);
    } else {
        // Goes from the current colour in half of _speed: 0.5 seconds when _speed is 1.
        _tween = TweenColor(Handle<Graphic>(*_image), _startColor, _speed / 2).SetEase(_ease).OwnedBy(this);
    }
}

}  // namespace cr
