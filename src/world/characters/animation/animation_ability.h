#pragma once

#include <string>

#include "world/characters/character.h"

namespace cr {

class Animator;
class AnimatorController;
class NavAgent;

// Owns the animator of the character's figure. Small option abilities each turn one fact of the character into one
// of the animator's parameters.
class AnimationAbility : public Ability<Character> {
    REFLECTED(AnimationAbility, Ability<Character>)

public:
    // Null when the figure has none.
    cr::Animator* Animator() const { return _animator.Get(); }

    // A work place lends its own animations for the time of the work.
    void SetController(const AnimatorController* controller);
    // Back to the controller that the figure came with.
    void ResetController();

private:
    void Construct() override;

    // Characters of one kind idle differently: each draws one of this many idles once.
    int _idleAnimationCount = 0;

    Handle<cr::Animator> _animator;
    const AnimatorController* _defaultController = nullptr;
};

// Drives one parameter of the character's animator.
class AnimationOption : public Ability<Character> {
    REFLECTED(AnimationOption, Ability<Character>)

protected:
    void Construct() override;

    // Null when the character or its figure lacks an animator.
    cr::Animator* Animator() const;
    const std::string& ParamName() const { return _paramName; }

private:
    Handle<AnimationAbility> _animationAbility;
    std::string _paramName;
};

// The walking speed, as a share of the agent's full speed: 0 standing, 1 at full stride.
class MoveAnimationAbility : public AnimationOption, public IPassiveAbility {
    REFLECTED(MoveAnimationAbility, AnimationOption)

private:
    void OnActivated() override;
    void PassiveAct() override;

    Handle<NavAgent> _agent;
};

}  // namespace cr
