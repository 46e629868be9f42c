#pragma once

#include <vector>

#include "engine/animation/state_behaviour.h"
#include "world/characters/character.h"
#include "world/characters/weapons/weapon.h"

namespace cr {

// Keeps one weapon on the weapon bone, and shows it while it is active.
class WeaponHolderAbility : public Ability<Character> {
    REFLECTED(WeaponHolderAbility, Ability<Character>)

public:
    const WeaponConfig* CurrentWeapon = nullptr;
    Handle<Weapon> CurrentWeaponObject;

protected:
    void Hold(const WeaponConfig* config);
    void ShowWeapon() const;
    // Null when there are none to draw from.
    const WeaponConfig* DrawWeapon() const;

private:
    void OnDeactivated() override { ShowWeapon(); }

    std::vector<const WeaponConfig*> _randomWeaponConfigs;
};

// The weapon that a character fights with. It is there from the start, and shows while something holds this on.
class WeaponAbility : public WeaponHolderAbility, public IActiveAbility {
    REFLECTED(WeaponAbility, WeaponHolderAbility)

public:
    // Not raised for null.
    DisposableAction<const WeaponConfig*> OnWeaponChanged;

    void SetWeapon(const WeaponConfig* config);

private:
    void Construct() override { ChooseFirstWeapon(); }
    void OnActivated() override { ChooseFirstWeapon(); }
    void ChooseFirstWeapon();

    bool _randomWeapon = false;
    const WeaponConfig* _defaultWeapon = nullptr;
};

// A weapon for show, drawn anew on every activation.
class RandomWeaponAbility : public WeaponHolderAbility {
    REFLECTED(RandomWeaponAbility, WeaponHolderAbility)

    void OnActivated() override { Hold(DrawWeapon()); }
};

// Hides a character's weapon and lets it show again. A missing character or ability is ignored.
class CharacterExtensions {
public:
    static void DeactivateWeapon(const Character* character, const Object* deactivator);
    static void ActivateWeapon(const Character* character, const Object* deactivator);
};

// Spawns the effect of the weapon in hand when its animator state is entered.
class SpawnAttackEffectBehaviour : public StateBehaviour {
    REFLECTED(SpawnAttackEffectBehaviour, StateBehaviour)

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace cr
