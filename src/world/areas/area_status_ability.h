#pragma once

#include <vector>

#include "app/saves/saved.h"
#include "engine/core/date_time.h"
#include "world/areas/area.h"
#include "world/areas/area_status.h"

namespace cr {

class AreaRaidAbility;
class CharactersGroup;
class IAnalyticsManager;
class ITimeManager;
class IUnitManager;

// Who holds an area and how far the player has taken it: the capture stages won, and how often the enemy has taken
// each stage back, which makes that stage's enemy stronger. Won and lost raids come from the area's raid ability.
class AreaStatusAbility : public Ability<Area> {
    REFLECTED(AreaStatusAbility, Ability<Area>)

public:
    using Status = AreaStatus;
    static constexpr int LoseCountsSize = 6;

    struct PersistentData {
        RECORD(PersistentData)

        Status CurrentStatus = Status::Normal;
        int Progress = 0;
        // Per stage: how often the enemy took it back.
        std::vector<int> LoseCounts;
        DateTime LastOnlineDate;
    };

    DisposableAction<Status> StatusChangedAction;
    DisposableAction<int> ProgressChangedAction;

    // Normal until the record is loaded.
    Status CurrentStatus() const { return _persistentData ? _persistentData->CurrentStatus : Status::Normal; }
    int Progress() const { return _persistentData ? _persistentData->Progress : 0; }
    bool HasRecord() const { return static_cast<bool>(_persistentData); }
    // A raid is possible: a stage is left to take.
    bool CanFight() const;
    // The enemy of the last stage, by which areas are ordered by strength.
    int MaxPower() const;
    // The current stage's base power, raised by every time the enemy took this stage back.
    float GetCurrentEnemyPower() const;

    // A won raid takes one stage; a lost one changes nothing but is saved.
    void DefeatBattle();
    void LoseAttack();
    // The enemy takes one stage back.
    void OnLoseArea();

private:
    void Initialize() override;
    void Dispose() override;

    void BindRaid(AreaRaidAbility& raid);
    void Load();
    void KeepWithinStages();
    void SetStatus(Status status);
    void Save();
    int StageCount() const;

    const CharactersGroup* _loseCharactersGroup = nullptr;

    Injected<IUnitManager> _unitManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<ITimeManager> _timeManager;
    Saved<PersistentData> _persistentData;
    Handle<AreaRaidAbility> _raidAbility;
    CompositeDisposable _disposable;
};

// Keeps a record of its own that nothing else reads; the capture progress is the status ability's.
class AreaProgressAbility : public Ability<Area> {
    REFLECTED(AreaProgressAbility, Ability<Area>)

public:
    struct PersistentData {
        RECORD(PersistentData)

        int Progress = 0;
    };

private:
    void Construct() override;

    Saved<PersistentData> _persistentData;
};

}  // namespace cr
