/*
 * Describes the weapon settings and ties a spawned weapon to its owner and config. Construct has
 * to run before SpawnEffect, which otherwise finds no config and does nothing.
 */
#include "world/characters/weapons/weapon.h"

#include "engine/canvas/graphics/sprite.h"
#include "world/characters/character.h"

namespace cr {

DESCRIBE(WeaponConfig) {
    FIELD(WeaponID);
    FIELD(AttacksCount);
    FIELD(Prefab).Optional();
    FIELD(AttackEffect).Optional();
    FIELD(Icon);
}

DESCRIBE(Weapon) {
    FIELD(_injectPoint);
}

void Weapon::Construct(Character& owner, const cr::WeaponConfig& config) {
    _owner = owner;
    WeaponConfig = &config;
}

void Weapon::SpawnEffect() const {
    if (WeaponConfig && WeaponConfig->AttackEffect) {
        // Without a parent, the effect does not move along with the hand.
        Instantiate(*WeaponConfig->AttackEffect, nullptr, {_injectPoint->Position(), _injectPoint->Rotation()});
    }
}

DESCRIBE(WeaponBone) {}

}  // namespace cr
