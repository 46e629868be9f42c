#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class Renderer;

// Tweens a colour of a renderer's shared material: every object that uses the material changes with it.
class MaterialColorTween : public Component {
    REFLECTED(MaterialColorTween, Component)

public:
    // Stops a running tween and starts one from the present colour.
    void TweenColor(Color color);
    // Sets the colour at once; a running tween goes on.
    void ResetColor(Color color);

private:
    Handle<Renderer> _renderer;
    std::string _property;
    float _duration = 0;
    Tween _tween;
};

}  // namespace cr
