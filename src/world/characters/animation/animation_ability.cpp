/*
 * Finds the figure's animator once and lets option abilities write their parameters through it.
 * AnimationOption looks up the shared AnimationAbility and reaches the animator by way of it,
 * getting null if either is absent. The move option writes its value on each passive step.
 */
#include "world/characters/animation/animation_ability.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "world/characters/movement/move_to_target_ability.h"

namespace cr {

DESCRIBE(AnimationAbility) {
    FIELD(_idleAnimationCount);
}

void AnimationAbility::SetController(const AnimatorController* controller) {
    if (_animator) {
        _animator->SetController(controller);
    }
}

void AnimationAbility::ResetController() {
    SetController(_defaultController);
}

void AnimationAbility::Construct() {
    _animator = Unit().GetComponentInChildren<cr::Animator>();
    if (!_animator) {
        return;
    }
    // With a count of 3 the draw gives 0, 1 or 2; a negative count is treated as 0.
    _animator->SetFloat("IdleID", static_cast<float>(GameRandom().Range(0, std::max(_idleAnimationCount, 0))));
    // Remembered before anyone can swap the controller, as ResetController returns to this one.
    _defaultController = _animator->Controller();
}

DESCRIBE(AnimationOption) {
    FIELD(_paramName);
}

void AnimationOption::Construct() {
    _animationAbility = GetAbility<AnimationAbility>();
}

cr::Animator* AnimationOption::Animator() const {
    return _animationAbility ? _animationAbility->Animator() : nullptr;
}

DESCRIBE(MoveAnimationAbility) {}

void MoveAnimationAbility::OnActivated() {
    const auto* move = GetAbility<MoveToTargetAbility>();
    _agent = move ? move->Agent() : nullptr;
}

void MoveAnimationAbility::PassiveAct() {
    cr::Animator* animator = Animator();
    if (!animator || !_agent) {
        return;
    }
    // A character that may not walk stands still.
    const float speed = _agent->Speed > 0 ? glm::length(_agent->Velocity()) / _agent->Speed : 0;
    // A velocity of length 1.5 with a Speed of 3 gives 0.5.
    animator->SetFloat(ParamName(), speed);
}

}  // namespace cr
