#pragma once

#include <vector>

#include "app/utilities/comparison_result.h"
#include "quests/model/quest.h"

namespace cr {

class CompleteScoutingMissionFewTimesData;
class CompleteScoutingMissionFewTimesQuest;
class IScoutingMissionsManagerReadOnly;
class IUnitManager;
class MissionProgressData;
class ScoutingMissionDifficulty;
class ScoutingMissionType;

// Finish scouting missions, won or lost: of given types (each with its own count, or any type against one count), of
// a difficulty, and with a chance that compares with a value as the config says.
class CompleteScoutingMissionFewTimesConfig
    : public QuestConfig<CompleteScoutingMissionFewTimesQuest, CompleteScoutingMissionFewTimesData> {
    REFLECTED(CompleteScoutingMissionFewTimesConfig,
              QuestConfig<CompleteScoutingMissionFewTimesQuest, CompleteScoutingMissionFewTimesData>)

public:
    CompleteScoutingMissionFewTimesConfig() { SetLocalizationKey("Quests/CompleteScoutingMissionFewTimes"); }

    // Empty: every type counts against the one entry of TargetCount.
    std::vector<const ScoutingMissionType*> Type;
    // One entry per type.
    std::vector<int> TargetCount;
    // A fraction of 1.
    float ChanceValue = 0;
    // None: the chance is not tested.
    ComparisonResultFull ChanceComparisonResult = ComparisonResultFull::None;
    // Null: any difficulty.
    const ScoutingMissionDifficulty* Difficulty = nullptr;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
    // At least one count, and one per type where there are types.
    void Validate() const override;
};

class CompleteScoutingMissionFewTimesData : public QuestPersistentData {
    REFLECTED(CompleteScoutingMissionFewTimesData, QuestPersistentData)

public:
    // One per entry of the config's TargetCount.
    std::vector<int> Counters;
};

class CompleteScoutingMissionFewTimesQuest
    : public Quest<CompleteScoutingMissionFewTimesConfig, CompleteScoutingMissionFewTimesData> {
    REFLECTED(CompleteScoutingMissionFewTimesQuest,
              Quest<CompleteScoutingMissionFewTimesConfig, CompleteScoutingMissionFewTimesData>)

public:
    const Sprite* Icon() const override;
    std::string Current() const override;
    std::string Target() const override;
    // While scouting is open to the player.
    bool CanBrowse() const override;
    void Initialize(const QuestConfig<>& config) override;
    // {0} the first count, {1} the first type, {2} the difficulty, {3} the chance in percent, {4} every type, those
    // whose count is reached dimmed.
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    // To the garage, whose scouting map opens.
    void Browse() override;

private:
    bool EnsureConditionMet() override;
    void OnActivate() override;
    void Count(const MissionProgressData& mission);
    int CounterSum() const;
    int TargetSum() const;
    std::string TypeList() const;

    Injected<IScoutingMissionsManagerReadOnly> _missionsManager;
    Injected<IUnitManager> _unitManager;
};

}  // namespace cr
