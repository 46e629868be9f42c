/*
 * Runs a raid on an area from start to finish and keeps one battle ground active, the one for the
 * current capture stage. AttackArea starts the squad battle on that ground, holds back the
 * location's worker spawner and notes the party's strength; OnWinBattle or OnLoseBattle then leads
 * to Finish, which reports, announces the outcome and frees the spawner. An attack must therefore
 * end in one of the two, or the spawner stays held. Progress changes reach the grounds through
 * ChangeZonesProgressHandle.
 */
#include "world/areas/area_raid_ability.h"

#include <cmath>

#include "app/analytics/i_analytics_manager.h"
#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "economy/location/location_unit.h"
#include "economy/location/workers/worker_spawn_ability.h"
#include "engine/core/random.h"
#include "framework/filters/unit_manager.h"
#include "world/areas/area_config.h"
#include "world/areas/area_status_ability.h"
#include "world/battles/location_area_battle_ability.h"
#include "world/battles/squad_battle_ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

DESCRIBE(AreaRaidAbility::PersistentData) {
    FIELD(ClashCount);
}

DESCRIBE(AreaRaidAbility) {
    FIELD(_squadBattles);
}

void AreaRaidAbility::Initialize() {
    Base::Initialize();
    if (auto* status = GetAbility<AreaStatusAbility>()) {
        status->ProgressChangedAction.AddListener(this, &AreaRaidAbility::ChangeZonesProgressHandle).AddTo(_disposable);
        // The action tells only of later changes, so the present progress is applied by hand.
        ChangeZonesProgressHandle(status->Progress());
    }
    _persistentData.Load(GlobalSaveKey);
}

GameUnit* AreaRaidAbility::GetSquadBattle() const {
    if (_squadBattles.empty()) {
        return nullptr;
    }
    const auto* status = GetAbility<AreaStatusAbility>();
    const int progress = status ? status->Progress() : 0;
    // Progress outside the list falls back to the last ground: with three grounds, progress 1
    // gives index 1, and 3 or more gives index 2.
    const auto index = progress >= 0 && progress < static_cast<int>(_squadBattles.size())
                           ? static_cast<size_t>(progress)
                           : _squadBattles.size() - 1;
    return _squadBattles[index].Get();
}

std::vector<GameUnit*> AreaRaidAbility::SquadBattles() const {
    std::vector<GameUnit*> grounds;
    for (const Handle<GameUnit>& ground : _squadBattles) {
        grounds.push_back(ground.Get());
    }
    return grounds;
}

Vec3 AreaRaidAbility::GetTargetPosition() const {
    const GameUnit* ground = GetSquadBattle();
    const Vec3 centre = ground ? ground->GetTransform().Position() : GetTransform().Position();
    // The config holds a square, so the root gives the radius: 16 makes 4. A negative value counts
    // as 0, as its root would not be a number. The height of the offset is dropped below, which
    // keeps the point level with the ground's centre.
    const Vec3 offset = GameRandom().InsideUnitSphere() * std::sqrt(std::max(Unit().AreaConfig->SqrRaduis, 0.0f));
    return {centre.x + offset.x, centre.y, centre.z + offset.z};
}

void AreaRaidAbility::ChangeZonesProgressHandle(int progress) {
    for (size_t i = 0; i < _squadBattles.size(); ++i) {
        if (GameUnit* ground = _squadBattles[i].Get()) {
            static_cast<int>(i) == progress ? ground->RemoveDeactivator(this) : ground->AddDeactivator(this);
        }
    }
    const auto* status = GetAbility<AreaStatusAbility>();
    // Past the last ground the loop has switched all of them off. While the area can still be
    // fought the last one is switched on again, the same ground that GetSquadBattle falls back to.
    if (!_squadBattles.empty() && progress >= static_cast<int>(_squadBattles.size()) && status && status->CanFight()) {
        if (GameUnit* last = _squadBattles.back().Get()) {
            last->RemoveDeactivator(this);
        }
    }
}

void AreaRaidAbility::OnActivated() {
    Base::OnActivated();
    const auto* status = GetAbility<AreaStatusAbility>();
    // OnDeactivated switches off every ground, so the current one has to be brought back here.
    ChangeZonesProgressHandle(status ? status->Progress() : 0);
    OnActiveAction.Invoke();
}

void AreaRaidAbility::OnDeactivated() {
    for (const Handle<GameUnit>& ground : _squadBattles) {
        if (ground) {
            ground->AddDeactivator(this);
        }
    }
    Base::OnDeactivated();
}

void AreaRaidAbility::AttackArea() {
    GameUnit* ground = GetSquadBattle();
    if (auto* battle = ground ? ground->GetAbility<SquadBattleAbility>() : nullptr) {
        battle->StartBattle(Unit());
    }
    // The raid counts as begun even when there is no ground or no squad battle on it.
    _isInAttack = true;
    OnAttackAreaAction.Invoke();
    auto* location = _unitManager->Get<LocationUnit>();
    if (auto* workers = location ? location->GetAbility<WorkerSpawnAbility>() : nullptr) {
        workers->AddDeactivator(this);
    }
    // Counted and saved before the start is reported, so the first clash is reported as number 1.
    _persistentData->ClashCount += 1;
    _persistentData.Save();

    const auto* raid = location ? location->GetAbility<LocationAreaBattleAbility>() : nullptr;
    // Kept in fields so that Finish reports the same hero and powers as the start did, whatever
    // changes during the battle. Powers lose their fraction: 129.9 becomes 129.
    _heroId = raid ? raid->GetHeroId() : std::nullopt;
    _heroPower = raid ? static_cast<int>(std::trunc(raid->GetHeroPower())) : 0;
    _playerPower = raid ? static_cast<int>(std::trunc(raid->GetGeneralPlayerPower())) : 0;
    const auto* status = GetAbility<AreaStatusAbility>();
    _analyticsManager->ReportClashStart(Unit().AreaConfig->Name, status ? status->Progress() : 0,
                                        _persistentData->ClashCount, _playerPower, _heroId.value_or(""), _heroPower);
}

void AreaRaidAbility::Finish(bool isWin) {
    // Progress is read and reported before the outcome is announced, so nothing that a listener
    // changes gets into the report.
    const auto* status = GetAbility<AreaStatusAbility>();
    _analyticsManager->ReportClashFinish(Unit().AreaConfig->Name, status ? status->Progress() : 0,
                                         _persistentData ? _persistentData->ClashCount : 0, _playerPower,
                                         _heroId.value_or(""), _heroPower, isWin ? "Win" : "Loose");
    const AudioConfig& audio = _configProvider->Get<AudioConfig>();
    _audioManager->PlayOneShot(isWin ? audio.VictoryBattle : audio.LoseBattle);
    // Cleared before the outcome actions, so their listeners already see the raid as over, while
    // the worker spawner is still held until they return.
    _isInAttack = false;
    isWin ? OnDefeatAreaAction.Invoke() : OnLoseAreaAction.Invoke();
    auto* location = _unitManager->Get<LocationUnit>();
    if (auto* workers = location ? location->GetAbility<WorkerSpawnAbility>() : nullptr) {
        workers->RemoveDeactivator(this);
    }
}

void AreaRaidAbility::OnWinBattle() {
    Finish(true);
}

void AreaRaidAbility::OnLoseBattle() {
    Finish(false);
}

}  // namespace cr
