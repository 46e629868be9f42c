#pragma once

#include <cmath>
#include <vector>

#include "world/game_unit/game_unit.h"

namespace cr {

class Character;
class HealthAbility;
class IObjectCreator;
class StatConfig;
struct Damage;

// One side of a battle ground: spawns its members in a block, with an optional hero in front, keeps the list of
// those alive, and gives them the health and damage of the coming fight. The members stand still until the battle
// lets them move.
class SpawnSquadAbility : public Ability<GameUnit> {
    REFLECTED(SpawnSquadAbility, Ability<GameUnit>)

public:
    DisposableAction<Character&> HeroSpawnedAction;

    // The living members in the order in which they came, the hero among them.
    const std::vector<Handle<Character>>& Units() const { return _units; }
    Character* Hero() const { return _hero.Get(); }

    // The default members, then the default hero when there is one.
    void SpawnUnits();
    // At least unitCount members; none for a negative count.
    void SpawnUnits(int count);
    void SpawnHero(const Character& prefab);
    void AddUnit();
    // The last of the list, whoever it is.
    void RemoveUnit();
    void DestroyUnits();

    // NaN stands for the default. The members' stats are fixed at these values; the hero keeps its modifiers.
    void SetUnitsParameters(float health = NAN, float damage = NAN);
    void SetHeroParameters(float health = NAN, float damage = NAN);

private:
    void SpawnMember(int number);
    void Prepare(Character& character, Vec3 localPoint, bool isScattered);
    void OnKilled(HealthAbility& health, const Damage& damage);
    void SetParameters(Character& character, float health, float damage, bool isFixed) const;
    float Cell() const { return _unitWidth + _unitSpacing; }

    Handle<Character> _unitPrefab;
    Handle<Character> _heroPrefab;
    int _unitCount = 5;
    int _unitInRowCount = 3;
    float _unitWidth = 1;
    float _unitSpacing = 0.5f;
    float _squadSpacing = 1;
    float _heroScale = 1.2f;
    float _heroSpacing = 0.5f;
    const StatConfig* _healthStatConfig = nullptr;
    const StatConfig* _damageStatConfig = nullptr;
    float _unitHealth = 100;
    float _unitDamage = 10;
    float _heroHealth = 200;
    float _heroDamage = 20;

    Injected<IObjectCreator> _objectCreator;
    std::vector<Handle<Character>> _units;
    Handle<Character> _hero;
};

}  // namespace cr
