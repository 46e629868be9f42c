/*
 * Runs the player's raid on an area and answers the power questions around it. AddArea chooses the
 * area, through which the raid ground and the player's squad are looked up on each query.
 * StartRaid settles the outcome from the two powers before the fight, gives the squads stats that
 * lead to it and starts the raid; the battle's completion then reports a win or a loss to the area
 * where the raid began. _area follows the latest choice, while _raidArea and _isAttack belong to
 * the raid in progress.
 */
#include "world/battles/location_area_battle_ability.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/business/business.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/location/location_unit.h"
#include "engine/core/random.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "meta/rewards/i_reward.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/areas/area_status_ability.h"
#include "world/areas/raids/i_area_raid_manager.h"
#include "world/battles/spawn_squad_ability.h"
#include "world/battles/squad_battle_ability.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"
#include "world/characters/inventory_item_ability.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"
#include "world/game_unit/game_unit.h"
#include "world/groups/game_unit_group_ability.h"

namespace cr {

DESCRIBE(LocationAreaBattleAbility) {
    FIELD(MaxFighters);
    FIELD(_workersGroup).Required();
    FIELD(_damageConfig).Required();
}

void LocationAreaBattleAbility::OnActivated() {
    Base::OnActivated();
    _businesses = NewFilter<Business>().Build(_disposable);
    _fighters = NewFilter<Character>().With<CharacterAreaFighterAbility>().Build(_disposable);
}

void LocationAreaBattleAbility::OnDeactivated() {
    // This also drops AddArea's listener for the hero, since both share the disposable.
    _disposable.Dispose();
    Base::OnDeactivated();
}

GameUnit* LocationAreaBattleAbility::CurrentGround() const {
    const auto* raid = _area ? _area->GetAbility<AreaRaidAbility>() : nullptr;
    return raid ? raid->GetSquadBattle() : nullptr;
}

SpawnSquadAbility* LocationAreaBattleAbility::PlayerSquad() const {
    GameUnit* ground = CurrentGround();
    const auto* battle = ground ? ground->GetAbility<SquadBattleAbility>() : nullptr;
    const auto teams = battle ? battle->GetSquadTeams(_workersGroup) : std::vector<GameUnit*>{};
    // The first team of the workers' group stands for the player; a missing link anywhere in the
    // chain gives null.
    return teams.empty() ? nullptr : teams.front()->GetAbility<SpawnSquadAbility>();
}

void LocationAreaBattleAbility::AddArea(Area& area) {
    _area = area;
    if (SpawnSquadAbility* squad = PlayerSquad()) {
        squad->HeroSpawnedAction.AddListener(this, [this](Character& hero) { _heroCharacter = hero; })
            .AddTo(_disposable);
        // The event covers a hero spawned later; one who already stands in the squad has to be
        // read here.
        if (Character* hero = squad->Hero()) {
            _heroCharacter = *hero;
        }
    }
}

double LocationAreaBattleAbility::DamageByBuilds() const {
    const auto* parameterType = _area ? _area->AreaConfig->DamageParameterTypeConfig : nullptr;
    // There is no base value here: without an area, a parameter type or the filter the builds add
    // 0.
    double damage = 0;
    if (!parameterType || !_businesses) {
        return damage;
    }
    for (const Business& business : *_businesses) {
        const auto* container = business.GetAbility<ParameterContainerAbility>();
        if (const Parameter* parameter = container ? container->TryGetParameter(parameterType) : nullptr) {
            damage += parameter->Value();
        }
    }
    return damage;
}

std::shared_ptr<HeroItem> LocationAreaBattleAbility::GetHeroItem() const {
    // The character leads to a hero config, and the inventory is then asked for the item that
    // matches it.
    const auto* identity = _heroCharacter ? _heroCharacter->GetAbility<InventoryItemAbility>() : nullptr;
    return identity ? InventoryManagerExtensions::GetHeroItem(*_inventoryManager, identity->HeroItemConfig) : nullptr;
}

double LocationAreaBattleAbility::GetHeroPower() const {
    const auto hero = GetHeroItem();
    return hero ? hero->Power() : 0;
}

std::optional<std::string> LocationAreaBattleAbility::GetHeroId() const {
    const auto hero = GetHeroItem();
    if (!hero || !hero->Config()) {
        return std::nullopt;
    }
    return hero->Config()->OnlineConfigId;
}

double LocationAreaBattleAbility::GetGeneralPlayerPower() const {
    const SpawnSquadAbility* squad = PlayerSquad();
    const double count = squad ? static_cast<double>(squad->Units().size()) : 0;
    // With a hero of 40, 20 from the builds and 3 units in the squad this is 40 + 20 * 3 = 100.
    // Without a squad the hero's power is all that counts.
    return GetHeroPower() + DamageByBuilds() * count;
}

double LocationAreaBattleAbility::GetCurrentPlayerPower(int count) const {
    return DamageByBuilds() * count + GetHeroPower();
}

float LocationAreaBattleAbility::GetEnemyPower() const {
    const auto* status = _area ? _area->GetAbility<AreaStatusAbility>() : nullptr;
    return status ? status->GetCurrentEnemyPower() : 0;
}

float LocationAreaBattleAbility::GetUnitDamage(const Character& character) const {
    const Stat* damage = StatsContainerAbility::StatOf(character, _damageConfig);
    return damage ? damage->GetValue() : 0;
}

// Sums the damage stat over the whole fighter filter, not just the hero; a fighter without the
// stat adds 0.
float LocationAreaBattleAbility::GetHeroDamage() const {
    float damage = 0;
    if (_fighters) {
        for (const Character& fighter : *_fighters) {
            damage += GetUnitDamage(fighter);
        }
    }
    return damage;
}

int LocationAreaBattleAbility::CurrentMaxFighter() const {
    // MaxFighters can lower this but not raise it: 3 gives 1 with a hero and 0 without.
    return std::min(MaxFighters, _heroCharacter ? 1 : 0);
}

void LocationAreaBattleAbility::StartRaid(int) {
    GameUnit* ground = CurrentGround();
    auto* battle = ground ? ground->GetAbility<SquadBattleAbility>() : nullptr;
    // Without a battle on the ground the state stays as it was and no event is sent.
    if (!battle) {
        return;
    }
    // Subscribed before the raid starts, so that a quick end is not missed.
    battle->CompleteAction.AddListener(this, &LocationAreaBattleAbility::OnBattleComplete).AddTo(_raidDisposable);
    // Another area's window may open during the battle; the result still belongs to this one.
    _raidArea = _area;

    // A forced win outranks a forced loss, and a tie of powers goes to the player.
    const bool isWin = _areaRaidManager->IsForceWin()    ? true
                       : _areaRaidManager->IsForceLose() ? false
                                                         : GetGeneralPlayerPower() >= GetEnemyPower();
    // The winners cannot be hurt and fell each loser in a few blows; the losers do no harm.
    constexpr float unbeatable = std::numeric_limits<float>::infinity();
    for (GameUnit* squad : battle->GetSquadTeams(_workersGroup)) {
        auto* spawn = squad->GetAbility<SpawnSquadAbility>();
        if (!spawn) {
            continue;
        }
        if (isWin) {
            spawn->SetUnitsParameters(unbeatable, 1);
            spawn->SetHeroParameters(unbeatable, 1);
        } else {
            // One draw serves the squad's units and another its hero. Against a winner's damage of
            // 1, a draw of 3.4 lasts four blows.
            spawn->SetUnitsParameters(GameRandom().Range(3.0f, 5.0f), 0);
            spawn->SetHeroParameters(GameRandom().Range(3.0f, 5.0f), 0);
        }
    }
    // The enemy squads get the opposite set, so that just one side can do damage.
    for (GameUnit* squad : battle->GetEnemySquadTeams(_workersGroup)) {
        if (auto* spawn = squad->GetAbility<SpawnSquadAbility>()) {
            isWin ? spawn->SetUnitsParameters(GameRandom().Range(3.0f, 5.0f), 0)
                  : spawn->SetUnitsParameters(unbeatable, 1);
        }
    }
    if (auto* raid = _area->GetAbility<AreaRaidAbility>()) {
        raid->AttackArea();
    }
    // Set before the event, so that its listeners already find the raid running.
    _isAttack = true;
    RaidStartAction.Invoke();
}

void LocationAreaBattleAbility::OnBattleComplete(GameUnit* winner) {
    // The completion is heard once per raid; the next StartRaid subscribes anew.
    _raidDisposable.Dispose();
    const auto* group = winner ? winner->GetAbility<GameUnitGroupAbility>() : nullptr;
    if (auto* raid = _raidArea ? _raidArea->GetAbility<AreaRaidAbility>() : nullptr) {
        // A battle without a winner, or with one that has no group, counts as lost.
        group && group->Group() == _workersGroup ? raid->OnWinBattle() : raid->OnLoseBattle();
    }
    _raidArea = nullptr;
    _isAttack = false;
    RaidCompleteAction.Invoke();
}

void LocationAreaBattleAbility::CheatWin() {
    auto* raid = _area ? _area->GetAbility<AreaRaidAbility>() : nullptr;
    const auto* status = _area ? _area->GetAbility<AreaStatusAbility>() : nullptr;
    if (!raid || !status) {
        return;
    }
    // Read before the win is reported, since that may move the progress on and the rewards belong
    // to the stage just won.
    const int progress = status->Progress();
    raid->OnWinBattle();
    const auto& stages = _area->AreaConfig->RewardsByCaptureProgress;
    // With three stages, progress 1 pays the second list and progress 3 pays nothing.
    if (progress >= 0 && progress < static_cast<int>(stages.size())) {
        for (const auto& reward : stages[progress]) {
            if (reward) {
                reward->Accept(_settings);
            }
        }
    }
    _isAttack = false;
    RaidCompleteAction.Invoke();
}

}  // namespace cr
