#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/filters/unit_filter.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {

class Area;
class Business;
class Character;
class CharactersGroup;
class GameUnit;
class HeroItem;
class IAreaRaidManager;
class IInventoryManager;
class LocationUnit;
class SpawnSquadAbility;
class StatConfig;

// Runs a raid on an area: decides the outcome at once from the player's power against the enemy's, sets both squads
// so that the battle ends that way, starts it, and turns its end into the area's win or loss.
class LocationAreaBattleAbility : public Ability<LocationUnit> {
    REFLECTED(LocationAreaBattleAbility, Ability<LocationUnit>)

public:
    int MaxFighters = 10;

    DisposableAction<> RaidStartAction;
    DisposableAction<> RaidCompleteAction;

    bool IsAttack() const { return _isAttack; }

    // Makes it the raided area and follows the hero of the player's squad on its current ground.
    void AddArea(Area& area);
    // The count of fighters is not part of the decision.
    void StartRaid(int fighters);
    // Wins one stage of the raided area without a battle.
    void CheatWin();

    double GetGeneralPlayerPower() const;
    double GetCurrentPlayerPower(int count) const;
    float GetEnemyPower() const;
    double DamageByBuilds() const;
    // None while the raid's hero is not one of the player's own.
    std::shared_ptr<HeroItem> GetHeroItem() const;
    double GetHeroPower() const;
    // The hero's config id, for analytics; none without a hero.
    std::optional<std::string> GetHeroId() const;
    float GetUnitDamage(const Character& character) const;
    float GetHeroDamage() const;
    int CurrentMaxFighter() const;

    // The player's first squad and the enemy squads on the raided area's current ground.
    SpawnSquadAbility* PlayerSquad() const;
    const CharactersGroup* WorkersGroup() const { return _workersGroup; }
    GameUnit* CurrentGround() const;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    void OnBattleComplete(GameUnit* winner);

    const CharactersGroup* _workersGroup = nullptr;
    const StatConfig* _damageConfig = nullptr;

    Injected<IAreaRaidManager> _areaRaidManager;
    Injected<IInventoryManager> _inventoryManager;
    Handle<Area> _area;
    Handle<Area> _raidArea;  // the area of the running raid
    Handle<Character> _heroCharacter;
    std::shared_ptr<UnitFilter<Business>> _businesses;
    std::shared_ptr<UnitFilter<Character>> _fighters;
    SettingsTakeReward _settings{.IsPlaySound = false};
    bool _isAttack = false;
    CompositeDisposable _disposable;
    CompositeDisposable _raidDisposable;
};

}  // namespace cr
