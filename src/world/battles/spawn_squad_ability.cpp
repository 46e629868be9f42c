/*
 * Creates a squad of soldiers in rows with an optional hero in front, and sets their health and
 * damage. SpawnMember and SpawnHero work out a place in the squad's local space, and both hand
 * over to Prepare, which positions the character, registers this squad with its abilities and adds
 * it to _units. That list holds soldiers and hero alike, so removal, destruction and
 * SetUnitsParameters act on both.
 */
#include "world/battles/spawn_squad_ability.h"

#include <algorithm>

#include "app/lifecycle/i_object_creator.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/character.h"
#include "world/characters/character_config.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"
#include "world/groups/game_unit_group_ability.h"

namespace cr {

DESCRIBE(SpawnSquadAbility) {
    FIELD(_unitPrefab);
    FIELD(_heroPrefab).Optional();
    FIELD(_unitCount);
    FIELD(_unitInRowCount);
    FIELD(_unitWidth);
    FIELD(_unitSpacing);
    FIELD(_squadSpacing);
    FIELD(_heroScale);
    FIELD(_heroSpacing);
    FIELD(_healthStatConfig).Required();
    FIELD(_damageStatConfig).Required();
    FIELD(_unitHealth);
    FIELD(_unitDamage);
    FIELD(_heroHealth);
    FIELD(_heroDamage);
}

void SpawnSquadAbility::SpawnUnits() {
    // -1 is below any real size, so the configured _unitCount decides.
    SpawnUnits(-1);
    if (_heroPrefab) {
        SpawnHero(*_heroPrefab);
    }
}

void SpawnSquadAbility::SpawnUnits(int count) {
    // The count can raise the squad but not shrink it: with _unitCount at 5, a count of 3 gives 5
    // and a count of 8 gives 8.
    const int total = std::max(_unitCount, count);
    for (int i = 0; i < total; ++i) {
        SpawnMember(i);
    }
}

void SpawnSquadAbility::AddUnit() {
    // The hero takes one entry in _units, so 5 soldiers numbered 0 to 4 and a hero give 6 - 1 = 5,
    // the next place in the rows.
    SpawnMember(static_cast<int>(_units.size()) - 1);
}

void SpawnSquadAbility::SpawnMember(int number) {
    Character& member = _objectCreator->Instantiate(*_unitPrefab, &GetTransform());
    const auto* group = GetAbility<GameUnitGroupAbility>();
    if (group) {
        member.GetObject().SetName(
            Format("{0} Unit {1}", group->Group() ? std::string(group->Group()->AssetName()) : "", number));
        member.Group = group->Group();
    } else {
        member.GetObject().SetName(Format("Unit {0}", number));
    }
    // Rows centred on the forward axis, each further row one cell deeper, behind the hero's place.
    const int row = std::max(_unitInRowCount, 1);
    // With 3 in a row and a cell of 2, number 4 falls in column 1 of row 1: x is 2 - 2 = 0 and z
    // is 2, added to the depth behind the hero. The minimum row size of 1 keeps the remainder and
    // division from a zero divisor.
    const float cell = Cell();
    const float depth = _squadSpacing + _unitWidth * _heroScale + _heroSpacing;
    const Vec3 offset(cell * static_cast<float>(number % row) - cell * static_cast<float>(row - 1) / 2, 0,
                      cell * static_cast<float>(number / row));
    Prepare(member, Vec3(0, 0, depth) + offset, true);
}

void SpawnSquadAbility::SpawnHero(const Character& prefab) {
    if (Character* old = _hero.Get()) {
        // Taken out of the list before it is destroyed, so _units never keeps both the old hero
        // and the new one.
        std::erase_if(_units, [old](const Handle<Character>& unit) { return unit.Get() == old; });
        old->DestroyCharacter();
    }
    Character& hero = _objectCreator->Instantiate(prefab, &GetTransform());
    hero.GetObject().SetName("Player Hero");
    if (const auto* group = GetAbility<GameUnitGroupAbility>()) {
        hero.Group = group->Group();
    }
    hero.GetTransform().SetLocalScale(hero.GetTransform().LocalScale() * _heroScale);
    _hero = hero;
    Prepare(hero, Vec3(0, 0, _squadSpacing), false);
    HeroSpawnedAction.Invoke(hero);
}

// The scatter of up to half a unit is added after the change to world space, so it follows the
// world axes whatever the squad's rotation. Characters are turned 180 degrees from the squad's
// forward, which is why a larger local z means further back.
void SpawnSquadAbility::Prepare(Character& character, Vec3 localPoint, bool isScattered) {
    Vec3 position = GetTransform().TransformPoint(localPoint);
    if (isScattered) {
        position.x += GameRandom().Range(-0.5f, 0.5f);
        position.z += GameRandom().Range(-0.5f, 0.5f);
    }
    character.SetPosition(position);
    character.GetTransform().SetRotation(GetTransform().Rotation() * AngleAxis(180, Vec3(0, 1, 0)));
    if (auto* health = character.GetAbility<HealthAbility>()) {
        health->Killed.AddListener(this, &SpawnSquadAbility::OnKilled);
    }
    if (auto* selection = character.GetAbility<SelectionAbility>()) {
        selection->AddActivator(this);
    }
    if (auto* selectable = character.GetAbility<SelectableAbility>()) {
        selectable->AddActivator(this);
    }
    if (auto* mover = character.GetAbility<MoveToTargetAbility>()) {
        mover->AddDeactivator(this);
    }
    _units.emplace_back(character);
}

void SpawnSquadAbility::OnKilled(HealthAbility& health, const Damage&) {
    Character* killed = &health.Unit();
    std::erase_if(_units, [killed](const Handle<Character>& unit) { return !unit || unit.Get() == killed; });
}

void SpawnSquadAbility::RemoveUnit() {
    if (_units.empty()) {
        return;
    }
    if (Character* last = _units.back().Get()) {
        last->DestroyCharacter();
    }
    _units.pop_back();
}

void SpawnSquadAbility::DestroyUnits() {
    for (const Handle<Character>& unit : _units) {
        if (unit) {
            unit->DestroyCharacter();
        }
    }
    _units.clear();
}

// Health is healed after the new base is set, so the amount comes from the updated maximum. Fixing
// a stat is one-way: once Modifiable is false, a later call with isFixed false leaves it false.
void SpawnSquadAbility::SetParameters(Character& character, float health, float damage, bool isFixed) const {
    auto* stats = character.GetAbility<StatsContainerAbility>();
    if (!stats) {
        return;
    }
    if (StatElement* element = stats->GetStatByConfig(_healthStatConfig)) {
        element->Stat.BaseValue = health;
        element->Stat.Modifiable = element->Stat.Modifiable && !isFixed;
    }
    if (auto* healthAbility = character.GetAbility<HealthAbility>()) {
        healthAbility->Heal({.Amount = healthAbility->MaxHealth()});
    }
    if (StatElement* element = stats->GetStatByConfig(_damageStatConfig)) {
        element->Stat.BaseValue = damage;
        element->Stat.Modifiable = element->Stat.Modifiable && !isFixed;
    }
}

// NaN stands for "use the configured value", separately for each argument, so 0 remains a real
// setting. The hero is in _units too: call SetHeroParameters afterwards, or these values replace
// the hero's own.
void SpawnSquadAbility::SetUnitsParameters(float health, float damage) {
    health = std::isnan(health) ? _unitHealth : health;
    damage = std::isnan(damage) ? _unitDamage : damage;
    for (const Handle<Character>& unit : _units) {
        if (unit) {
            SetParameters(*unit, health, damage, true);
        }
    }
}

void SpawnSquadAbility::SetHeroParameters(float health, float damage) {
    if (Character* hero = _hero.Get()) {
        SetParameters(*hero, std::isnan(health) ? _heroHealth : health, std::isnan(damage) ? _heroDamage : damage,
                      false);
    }
}

}  // namespace cr
