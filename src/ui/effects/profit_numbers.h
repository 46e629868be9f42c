#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace cr {

class CanvasGroup;
class Image;
class Label;
class Sprite;

// A profit that pops up over the world object that made it, rises, fades and is gone: its owner places it with a
// FloatingCanvas of its own.
class ProfitNumbers : public Component {
    REFLECTED(ProfitNumbers, Component)

public:
    // Shows the profit in the short number form beside the icon, and destroys the object once the number has faded.
    void Init(double profit, const Sprite* icon);

private:
    void OnDestroyed() override;
    void PlayFirstStage();
    void PlaySecondStage();

    Handle<Transform> _animTransform;  // the part that rises
    Handle<Label> _text;
    Handle<Image> _currencyImage;
    Handle<CanvasGroup> _canvasGroup;
    float _speedZero = 0.1f;
    float _speedOne = 1;
    float _moveDistance = 100;
    Ease _ease = Ease::OutCubic;
};

}  // namespace cr
