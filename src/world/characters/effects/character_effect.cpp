/*
 * Creates effects under a character and holds handles to them, while the abilities on each effect
 * act on that character. An effect learns its character through Setup, and its abilities look up
 * what they need from it in Initialize. They may find nothing, so a missing ability is skipped.
 */
#include "world/characters/effects/character_effect.h"

#include "engine/animation/animator.h"
#include "world/characters/animation/animation_ability.h"
#include "world/characters/attack/attack_ability.h"
#include "world/characters/cosmetics/rotate_ability.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/movement/move_to_target_ability.h"

namespace cr {

DESCRIBE(CharacterEffect) {}

DESCRIBE(EffectsContainerAbility) {}

CharacterEffect& EffectsContainerAbility::AddEffect(const CharacterEffect& effectTemplate) {
    // The copy's abilities start in its first frame, by when it knows whom it affects.
    CharacterEffect& effect = Instantiate(effectTemplate, &Unit().GetTransform());
    effect.Setup(Unit());
    _effects.emplace_back(effect);
    return effect;
}

void EffectsContainerAbility::RemoveEffect(const CharacterEffect& effect) {
    // Matches by identity, so another effect made from the same template stays in the list.
    std::erase_if(_effects, [&effect](const Handle<CharacterEffect>& held) { return held == &effect; });
}

DESCRIBE(StunEffect) {}

void StunEffect::Initialize() {
    Character* character = Unit().AffectedCharacter();
    // Without a character the four handles stay empty, and Stun then has nothing to act on.
    if (!character) {
        return;
    }
    _animationAbility = character->GetAbility<AnimationAbility>();
    _attackAbility = character->GetAbility<AttackAbility>();
    _moveAbility = character->GetAbility<MoveToTargetAbility>();
    _rotateAbility = character->GetAbility<RotateAbility>();
}

void StunEffect::Stun(bool stunned) {
    if (_animationAbility && _animationAbility->Animator()) {
        _animationAbility->Animator()->SetBool("Stunned", stunned);
    }
    for (AbilityBase* ability :
         {static_cast<AbilityBase*>(_attackAbility.Get()), static_cast<AbilityBase*>(_moveAbility.Get()),
          static_cast<AbilityBase*>(_rotateAbility.Get())}) {
        if (!ability) {
            continue;
        }
        if (stunned) {
            // The effect registers itself as the deactivator, so it must withdraw with the same
            // pointer. Ending one stun thus removes only its own hold on the ability, not one that
            // another effect has placed.
            ability->AddDeactivator(this);
        } else {
            ability->RemoveDeactivator(this);
        }
    }
}

DESCRIBE(HealthModifierEffect) {
    FIELD(_healthPercentValue);
}

void HealthModifierEffect::Initialize() {
    Character* character = Unit().AffectedCharacter();
    _healthAbility = character ? character->GetAbility<HealthAbility>() : nullptr;
}

}  // namespace cr
