/*
 * Keeps an area's capture record and turns raid results and long absences into stage changes. On
 * initialization it binds to the raid ability of the same area, loads or creates the record, and
 * announces the status. After that a won raid moves Progress up and OnLoseArea moves it down, and
 * both save before they announce the new progress. Enemy power is worked out from the same record
 * on request, so it follows Progress and the loss counts.
 */
#include "world/areas/area_status_ability.h"

#include <algorithm>
#include <cmath>

#include "app/analytics/i_analytics_manager.h"
#include "app/clock/i_time_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/filters/unit_manager.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/characters/character_config.h"
#include "world/game_unit/game_unit.h"
#include "world/groups/game_unit_group_ability.h"

namespace cr {

DESCRIBE(AreaStatusAbility::PersistentData) {
    FIELD(CurrentStatus);
    FIELD(Progress).Required();
    FIELD(LoseCounts);
    FIELD(LastOnlineDate);
}

DESCRIBE(AreaStatusAbility) {
    FIELD(_loseCharactersGroup);
}

DESCRIBE(AreaProgressAbility::PersistentData) {
    FIELD(Progress).Required();
}

DESCRIBE(AreaProgressAbility) {}

int AreaStatusAbility::StageCount() const {
    return Unit().AreaConfig->WinCountToCapture();
}

bool AreaStatusAbility::CanFight() const {
    return Progress() < StageCount();
}

int AreaStatusAbility::MaxPower() const {
    const auto& powers = Unit().AreaConfig->PowersByLevel;
    return powers.empty() ? 0 : powers.back();
}

float AreaStatusAbility::GetCurrentEnemyPower() const {
    const AreaConfig& config = *Unit().AreaConfig;
    if (config.PowersByLevel.empty()) {
        return 0;
    }
    const int progress = Progress();
    // A captured six-stage area has no counter for the stage past its last: it counts as never taken back.
    const auto& counts = _persistentData ? _persistentData->LoseCounts : std::vector<int>{};
    const double losses = progress >= 0 && progress < static_cast<int>(counts.size()) ? counts[progress] : 0;
    // Stages past the end of the power list use its last entry: with 3 powers, progress 5 reads
    // index 2.
    const int index = std::clamp(progress, 0, static_cast<int>(config.PowersByLevel.size()) - 1);
    const double base = config.PowersByLevel[index];
    const double k = config.EnemyPercentUpPower;
    // Each loss adds (k - 1) times the base, so k = 1 means no growth. With a base of 100, k = 1.5
    // and 2 losses the factor is 3 - 2 + 1 = 2, which gives 200. Fractions are cut off, not
    // rounded.
    return static_cast<float>(std::trunc((k * losses - losses + 1) * base));
}

void AreaStatusAbility::Initialize() {
    Base::Initialize();
    if (auto* raid = GetAbility<AreaRaidAbility>()) {
        BindRaid(*raid);
    } else {
        _unitManager
            ->AddInitializedCallback<AreaRaidAbility>(this,
                                                      [this](AreaRaidAbility& raid) {
                                                          // The callback is not tied to one area, so the units
                                                          // are compared before binding.
                                                          if (&raid.Unit() == &Unit()) {
                                                              BindRaid(raid);
                                                          }
                                                      })
            .AddTo(_disposable);
    }
    Load();
    // The value stays the same; the call is made for its event, so that listeners that read Normal
    // before the record was loaded get the real status.
    SetStatus(_persistentData->CurrentStatus);
    _timeManager->OnExitEvent
        .AddListener(this,
                     [this] {
                         _persistentData->LastOnlineDate = _timeManager->CurrentDateTime();
                         Save();
                     })
        .AddTo(_disposable);
}

void AreaStatusAbility::BindRaid(AreaRaidAbility& raid) {
    // A second binding would add the listeners again, and one won raid would then take two stages.
    if (_raidAbility) {
        return;
    }
    _raidAbility = raid;
    raid.OnDefeatAreaAction.AddListener(this, [this] { DefeatBattle(); }).AddTo(_disposable);
    raid.OnLoseAreaAction.AddListener(this, [this] { LoseAttack(); }).AddTo(_disposable);
    _unitManager->RemoveInitializedCallback<AreaRaidAbility>(this);
}

void AreaStatusAbility::Load() {
    if (!_persistentData.TryLoad(Unit().SaveCategory() + "/Status")) {
        PersistentData record;
        record.CurrentStatus = Unit().AreaConfig->StartStatus;
        record.LastOnlineDate = _timeManager->CurrentDateTime();
        record.LoseCounts.assign(LoseCountsSize, 0);
        _persistentData.Reset(std::move(record));
        ProgressChangedAction.Invoke(0);
    }
    if (_persistentData->LoseCounts.size() < LoseCountsSize) {
        // OnLoseArea indexes this list without checking its size, so a shorter list is replaced by
        // six zeros.
        _persistentData->LoseCounts.assign(LoseCountsSize, 0);
    }
    KeepWithinStages();
}

// A record edited by hand may name a stage before the first or past the last, or more losses than a stage counts.
void AreaStatusAbility::KeepWithinStages() {
    PersistentData& data = *_persistentData;
    // With 3 stages, a saved 5 becomes 3 and the status turns Defeated, while a saved -1 becomes 0
    // and keeps its status.
    const int progress = std::clamp(data.Progress, 0, StageCount());
    // A stage past the last stands for the area taken.
    const Status status =
        progress != data.Progress && progress == StageCount() && progress > 0 ? Status::Defeated : data.CurrentStatus;
    std::vector<int> losses = data.LoseCounts;
    for (int& count : losses) {
        // A negative cap in the config counts as 0, because clamp needs an upper bound that is not
        // below the lower one.
        count = std::clamp(count, 0, std::max(Unit().AreaConfig->EnemyMaxCountUp, 0));
    }
    if (progress == data.Progress && status == data.CurrentStatus && losses == data.LoseCounts) {
        return;
    }
    Log::Warning(
        Format("The saved stage {0} of {1} or its losses lay outside its {2} stages, and were brought within "
               "them",
               data.Progress, Unit().AreaConfig->Name, StageCount()));
    data.Progress = progress;
    data.CurrentStatus = status;
    data.LoseCounts = std::move(losses);
    Save();
}

void AreaStatusAbility::SetStatus(Status status) {
    _persistentData->CurrentStatus = status;
    StatusChangedAction.Invoke(status);
}

void AreaStatusAbility::Save() {
    _persistentData.Save();
}

void AreaStatusAbility::DefeatBattle() {
    _persistentData->Progress += 1;
    // With 3 stages, the win that moves Progress from 2 to 3 turns the area Defeated. Status
    // listeners already see the new Progress.
    if (_persistentData->Progress >= StageCount()) {
        SetStatus(Status::Defeated);
    }
    Save();
    ProgressChangedAction.Invoke(_persistentData->Progress);
}

void AreaStatusAbility::LoseAttack() {
    Save();
}

void AreaStatusAbility::OnLoseArea() {
    if (Progress() < 1) {
        return;
    }
    // The loss is counted for the stage that must now be won again: Progress 3 drops to 2 and slot
    // 2 rises, the slot GetCurrentEnemyPower reads at Progress 2.
    const int progress = --_persistentData->Progress;
    int& losses = _persistentData->LoseCounts[std::min(progress, LoseCountsSize - 1)];
    if (losses < Unit().AreaConfig->EnemyMaxCountUp) {
        ++losses;
    }
    if (progress < StageCount()) {
        SetStatus(Status::Normal);
    }
    if (GameUnit* ground = _raidAbility ? _raidAbility->GetSquadBattle() : nullptr) {
        if (auto* group = ground->GetAbility<GameUnitGroupAbility>()) {
            group->ChangeGroup(_loseCharactersGroup);
        }
    }
    _analyticsManager->ReportClashLostArea(Unit().AreaConfig->Name, progress);
    Save();
    ProgressChangedAction.Invoke(progress);
}

void AreaStatusAbility::Dispose() {
    _disposable.Dispose();
    Base::Dispose();
}

void AreaProgressAbility::Construct() {
    Base::Construct();
    // Without a saved record the area starts from a default one, with Progress 0.
    if (!_persistentData.TryLoad(Unit().SaveCategory() + "/Progress")) {
        _persistentData.Reset();
    }
}

}  // namespace cr
