#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class Image;

// A looping change of an image's colour between two, to draw the eye to it.
class ColorAnimation : public Component {
    REFLECTED(ColorAnimation, Component)

public:
    // On: from the start colour to the end colour and back without end. Off: back to the start colour.
    void SetActiveAnim(bool isActive);
    void KillAnimation() { _tween.Kill(); }

private:
    void OnEnabled() override;

    Handle<cr::Image> _image;
    Color _startColor{1, 1, 1, 1};
    Color _endColor{1, 1, 1, 1};
    float _speed = 1;
    float _speedFinish = 1;
    float _delay = 0;
    Ease _ease = Ease::Linear;
    Ease _easeFinish = Ease::Linear;
    bool _isActiveAwake = true;
    Tween _tween;
};

}  // namespace cr
