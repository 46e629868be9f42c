#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class ModelOutline;

// Tweens the colour of the line drawn round a world object.
class OutlineColorTween : public Component {
    REFLECTED(OutlineColorTween, Component)

public:
    // Stops a running tween and starts one from the present colour.
    void TweenColor(Color color);
    // Sets the colour at once.
    void ResetColor(Color color);

private:
    Handle<ModelOutline> _outline;
    float _duration = 0;
    Tween _tween;
};

}  // namespace cr
