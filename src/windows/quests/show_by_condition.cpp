/*
 * Turns a condition's validity into this component's enabled state, whose hooks play the scaling.
 * The first frame sets the scale directly, without animation.
 */
#include "windows/quests/show_by_condition.h"

#include "app/lifecycle/i_object_creator.h"
#include "engine/tween/transform_tweens.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(ShowByCondition) {
    FIELD(target);
    FIELD(duration);
    FIELD(ease);
    FIELD(condition).Required();
}

void ShowByCondition::OnFirstFrame() {
    _objectCreator->InjectInstance(condition);
    // Fires while the component is disabled too, since the subscription ends only on destruction;
    // that is how it gets enabled again.
    condition->AddChangeValidCallback([this] { SetEnabled(condition->IsValid()); }, _conditionDisposable);
    const bool isValid = condition->IsValid();
    SetEnabled(isValid);
    if (_tween.IsActive()) {
        _tween.Kill();
    }
    target->SetLocalScale(Vec3(isValid ? 1.f : 0.f));
    // Set last: until then the hooks play nothing, so the SetEnabled call above starts no tween.
    _isStarted = true;
}

void ShowByCondition::Play(float from, float to) {
    if (_tween.IsActive()) {
        _tween.Kill();
    }
    target->SetLocalScale(Vec3(from));
    // Owned by the target: a disabled component's own tweens would not run.
    _tween = TweenScale(*target, to, duration).SetEase(ease).OwnedBy(target.Get());
}

void ShowByCondition::OnEnabled() {
    if (_isStarted) {
        Play(0, 1);
    }
}

void ShowByCondition::OnDisabled() {
    if (_isStarted) {
        Play(1, 0);
    }
}

}  // namespace cr
