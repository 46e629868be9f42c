#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace cr {

class ICondition;
class IObjectCreator;

// Shows its target, scaled up from nothing, while the rule of its template holds, and scales it away when it stops.
class ShowByCondition : public Component {
    REFLECTED(ShowByCondition, Component)

private:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { _conditionDisposable.Dispose(); }
    void Play(float from, float to);

    Handle<Transform> target;
    float duration = 0.3f;
    Ease ease = Ease::InOutCubic;
    std::shared_ptr<ICondition> condition;
    Injected<IObjectCreator> _objectCreator;
    CompositeDisposable _conditionDisposable;
    Tween _tween;
    bool _isStarted = false;
};

}  // namespace cr
