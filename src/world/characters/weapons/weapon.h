#pragma once

#include "engine/content/asset.h"
#include "framework/units/unit.h"

namespace cr {

class Character;
class Sprite;
class Weapon;

class WeaponConfig : public Asset {
    REFLECTED(WeaponConfig, Asset)

public:
    // What the animator knows it by, and how many ways of attacking with it there are.
    int WeaponID = 0;
    int AttacksCount = 0;
    // Without one, nothing shows in the hand.
    Handle<Weapon> Prefab;
    Handle<SceneObject> AttackEffect;
    const Sprite* Icon = nullptr;
};

// A weapon in a character's hand.
class Weapon : public Unit<Weapon> {
    REFLECTED(Weapon, Unit<Weapon>)

public:
    const cr::WeaponConfig* WeaponConfig = nullptr;

    using Base::Construct;
    void Construct(Character& owner, const cr::WeaponConfig& config);
    Character* Owner() const { return _owner; }

    // Leaves the config's attack effect, if it has one, at the muzzle.
    void SpawnEffect() const;

private:
    Handle<Transform> _injectPoint;
    Handle<Character> _owner;
};

// Marks the joint that holds the weapon.
class WeaponBone : public Component {
    REFLECTED(WeaponBone, Component)
};

}  // namespace cr
