#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace cr {

class CanvasGroup;

// A view that grows and fades in, and shrinks and fades out, over 0.3 seconds. A shown view is switched on at once;
// a hidden one is switched off when its fade has ended, and one that starts hidden is switched off from the start.
class AnimViewUIItem : public Component {
    REFLECTED(AnimViewUIItem, Component)

public:
    // Does nothing, and calls nothing back, when it is already in that state. Every change animates; `animate` is
    // kept for the callers that say so.
    void ChangeActive(bool active, bool animate = true, std::function<void()> onFinish = nullptr);
    // At once, leaving the object switched on. A later ChangeActive starts from here.
    void ForceChangeActive(bool active);

private:
    void OnCreated() override;

    Handle<CanvasGroup> canvasGroup;
    Handle<Transform> transformAnim;
    Ease ease = Ease::InOutCubic;
    bool initialState = true;
    float _speed = 0.3f;
    bool _currentState = true;
};

}  // namespace cr
