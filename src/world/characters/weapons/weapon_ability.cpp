/*
 * Puts weapons into a character's hand and keeps their visibility in step with the ability. Hold
 * does the swap for both holders: WeaponAbility reaches it through SetWeapon, RandomWeaponAbility
 * directly on activation. The static helpers and the animator behaviour come in from outside and
 * find the ability through the character.
 */
#include "world/characters/weapons/weapon_ability.h"

#include "engine/animation/animator.h"

namespace cr {
namespace {

WeaponAbility* WeaponAbilityOf(const Character* character) {
    return character ? character->GetAbility<WeaponAbility>() : nullptr;
}

}  // namespace

DESCRIBE(WeaponHolderAbility) {
    FIELD(_randomWeaponConfigs);
}

void WeaponHolderAbility::Hold(const WeaponConfig* config) {
    DestroyObjectOf(std::exchange(CurrentWeaponObject, nullptr));
    // Recorded even when there is no prefab to show, so ChooseFirstWeapon counts such a weapon as
    // chosen and does not replace it.
    CurrentWeapon = config;
    if (!config || !config->Prefab) {
        return;
    }
    const WeaponBone* bone = Unit().GetComponentInChildren<WeaponBone>();
    Require(bone, "The character has no WeaponBone");
    Transform& hand = bone->GetTransform();
    CurrentWeaponObject = Instantiate(*config->Prefab, &hand, {hand.Position(), hand.Rotation()});
    CurrentWeaponObject->GetTransform().SetLocalScale(Vec3(1));
    CurrentWeaponObject->Construct(Unit(), *config);
    // A weapon given while the ability is off is hidden at once.
    ShowWeapon();
}

void WeaponHolderAbility::ShowWeapon() const {
    if (CurrentWeaponObject) {
        CurrentWeaponObject->GetObject().SetActive(IsActive());
    }
}

const WeaponConfig* WeaponHolderAbility::DrawWeapon() const {
    return _randomWeaponConfigs.empty() ? nullptr : GameRandom().Pick(_randomWeaponConfigs);
}

DESCRIBE(WeaponAbility) {
    FIELD(_randomWeapon);
    FIELD(_defaultWeapon);
}

void WeaponAbility::SetWeapon(const WeaponConfig* config) {
    Hold(config);
    if (config) {
        // Raised after Hold, so listeners already find the new weapon in CurrentWeapon.
        OnWeaponChanged.Invoke(config);
    }
}

void WeaponAbility::ChooseFirstWeapon() {
    // A weapon once chosen is kept over later activations; only an empty hand draws again.
    if (!CurrentWeapon) {
        SetWeapon(_randomWeapon ? DrawWeapon() : _defaultWeapon);
    }
    ShowWeapon();
}

DESCRIBE(RandomWeaponAbility) {}

void CharacterExtensions::DeactivateWeapon(const Character* character, const Object* deactivator) {
    if (WeaponAbility* weapon = WeaponAbilityOf(character)) {
        // ActivateWeapon must be given the same object to take this back.
        weapon->AddDeactivator(deactivator);
    }
}

void CharacterExtensions::ActivateWeapon(const Character* character, const Object* deactivator) {
    if (WeaponAbility* weapon = WeaponAbilityOf(character)) {
        weapon->RemoveDeactivator(deactivator);
    }
}

DESCRIBE(SpawnAttackEffectBehaviour) {}

void SpawnAttackEffectBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    const WeaponAbility* weapon = WeaponAbilityOf(animator.GetComponentInParent<Character>());
    if (weapon && weapon->CurrentWeaponObject) {
        // SpawnEffect reads the muzzle's place, so the pose has to be applied first.
        animator.ApplyPose();
        weapon->CurrentWeaponObject->SpawnEffect();
    }
}

}  // namespace cr
