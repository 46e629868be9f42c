/*
 * Gives the weapon opened by the business's level to workers chosen at random. Two paths hand it
 * out: UpdateWeapons draws among the workers present, on activation and on level changes, and
 * OnCharacterInitialized draws for one newcomer. Both ask OpenWeapon afresh, so no current weapon
 * is stored. Neither path takes a weapon away.
 */
#include "economy/business/weapons/business_weapon_ability.h"

#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/workers_extensions.h"
#include "engine/frame/engine.h"
#include "framework/filters/unit_manager.h"
#include "world/characters/character.h"
#include "world/characters/weapons/weapon.h"
#include "world/characters/weapons/weapon_ability.h"

namespace cr {

DESCRIBE(WeaponLevels) {
    FIELD(levelToOpen);
    FIELD(weaponConfig).Required();
}

DESCRIBE(BusinessWeaponAbility) {
    FIELD(_weaponLevels);
}

void BusinessWeaponAbility::OnActivated() {
    Base::OnActivated();
    _upgradeAbility = GetAbility<BusinessUpgradeAbility>();
    UpdateWeapons();
    if (_upgradeAbility) {
        _upgradeAbility->OnLevelChanged.AddListener(this, &BusinessWeaponAbility::UpdateWeapons).AddTo(_disposable);
    }
    _unitManager->AddInitializedCallback<Character>(this, &BusinessWeaponAbility::OnCharacterInitialized)
        .AddTo(_disposable);
}

const WeaponConfig* BusinessWeaponAbility::OpenWeapon() const {
    const int level = _upgradeAbility ? _upgradeAbility->Level() : 0;
    if (level <= 0) {
        return nullptr;
    }
    const WeaponConfig* weapon = nullptr;
    // The last matching record wins, not the highest, which is why the list must ascend. With
    // levels 1, 5 and 10, business level 7 gives the second record's weapon.
    for (const WeaponLevels& record : _weaponLevels) {
        if (record.levelToOpen <= level) {
            weapon = record.weaponConfig;
        }
    }
    return weapon;
}

std::vector<Character*> BusinessWeaponAbility::Workers() const {
    std::vector<Character*> workers;
    for (Character& character : _unitManager->GetUnits<Character>()) {
        if (WorkersExtensions::IsWorker(character)) {
            workers.push_back(&character);
        }
    }
    return workers;
}

// Some of the workers, never all of them: the share is drawn below their number.
void BusinessWeaponAbility::UpdateWeapons() {
    const WeaponConfig* weapon = OpenWeapon();
    if (!weapon) {
        return;
    }
    std::vector<Character*> workers = Workers();
    const int count = GameRandom().Range(0, static_cast<int>(workers.size()));
    // Shuffling and then taking the first `count` gives each worker the same chance. With 4
    // workers the count is 0 to 3; a lone worker gets nothing here. Those not drawn keep what they
    // carry, including a weapon from an earlier draw.
    GameRandom().Shuffle(workers);
    for (int i = 0; i < count; ++i) {
        if (auto* weaponAbility = workers[static_cast<size_t>(i)]->GetAbility<WeaponAbility>()) {
            weaponAbility->SetWeapon(weapon);
        }
    }
}

void BusinessWeaponAbility::OnCharacterInitialized(Character& character) {
    if (!WorkersExtensions::IsWorker(character)) {
        return;
    }
    const WeaponConfig* weapon = OpenWeapon();
    // The newcomer counts, whether the registry lists it yet or not.
    std::vector<Character*> others = Workers();
    std::erase(others, &character);
    // Three other workers give a chance of 1 / 4; with no others it is 1.
    const float chance = 1.0f / static_cast<float>(others.size() + 1);
    if (!weapon || GameRandom().Value() > chance) {
        return;
    }
    if (auto* weaponAbility = character.GetAbility<WeaponAbility>()) {
        weaponAbility->SetWeapon(weapon);
    }
}

}  // namespace cr
