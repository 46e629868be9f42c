#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

class AnimationAbility;
class AttackAbility;
class HealthAbility;
class MoveToTargetAbility;
class RotateAbility;

// A buff or a stun: a small object under the character that it acts on, whose abilities act while it lives. The
// template decides how long that is.
class CharacterEffect : public Unit<CharacterEffect> {
    REFLECTED(CharacterEffect, Unit<CharacterEffect>)

public:
    Character* AffectedCharacter() const { return _affectedCharacter.Get(); }
    void Setup(Character& character) { _affectedCharacter = character; }

private:
    Handle<Character> _affectedCharacter;
};

// The effects that a character has been given.
class EffectsContainerAbility : public Ability<Character> {
    REFLECTED(EffectsContainerAbility, Ability<Character>)

public:
    const std::vector<Handle<CharacterEffect>>& Effects() const { return _effects; }

    // Makes one under the character, bound to it before its abilities start.
    CharacterEffect& AddEffect(const CharacterEffect& effectTemplate);
    // Only forgets it: the effect's object stays until its template's own time is up.
    void RemoveEffect(const CharacterEffect& effect);

private:
    std::vector<Handle<CharacterEffect>> _effects;
};

// While it acts, the character neither attacks, walks nor turns, and its figure shows it dazed.
class StunEffect : public Ability<CharacterEffect> {
    REFLECTED(StunEffect, Ability<CharacterEffect>)

private:
    void Initialize() override;
    void OnActivated() override { Stun(true); }
    void OnDeactivated() override { Stun(false); }
    void Stun(bool stunned);

    Handle<AnimationAbility> _animationAbility;
    Handle<AttackAbility> _attackAbility;
    Handle<MoveToTargetAbility> _moveAbility;
    Handle<RotateAbility> _rotateAbility;
};

// Names a share of health for a buff, and applies nothing yet.
class HealthModifierEffect : public Ability<CharacterEffect> {
    REFLECTED(HealthModifierEffect, Ability<CharacterEffect>)

private:
    void Initialize() override;

    float _healthPercentValue = 1.1f;
    Handle<HealthAbility> _healthAbility;
};

}  // namespace cr
