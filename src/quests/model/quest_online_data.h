#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/i_table_record.h"
#include "engine/types/reflection.h"
#include "quests/model/quest_fwd.h"

namespace cr {

class AreaConfig;
class BusinessConfig;
class CurrencyConfig;
class HeroItemConfig;
class InventoryItemConfig;
class ICondition;
class IReward;
class ScoutingMissionDifficulty;
class ScoutingMissionType;

// One currency amount per pair of "...CurrencyType" and "...CurrencyValue" cells, as sheets give rewards.
std::vector<std::shared_ptr<IReward>> MakeCurrencyRewards(const std::vector<std::string>& types,
                                                          const std::vector<double>& values);

// One row of the quest sheet: the columns that every quest has, then those of each kind. The rows of one collection
// follow its "ID" cell, and each begins at a filled "UID" cell; a list (dependencies, conditions, rewards) takes one
// cell per row of the quest.
class QuestOnlineData : public Object, public ITableRecord {
    REFLECTED(QuestOnlineData, Object)

public:
    // Given by the collection that reads the row.
    std::string Category;
    std::string Id;
    std::string QuestNumber;
    // The designer's title; not shown.
    std::string Title;
    // Empty keeps the kind's default term.
    std::string LocalizationKey;
    // The name of the kind: "StartBusiness" makes a StartBusinessConfig.
    std::string QuestType;

    // Built by the collection once all its rows are read, from the "DependencyToQuestId" cells.
    std::vector<const QuestConfig<void, void>*> DependencyToQuests;
    std::vector<std::string> DependencyToQuestIds;
    // One BusinessUpgradeCondition per "ConditionsBusiness" and "ConditionsLevel" pair.
    std::vector<std::shared_ptr<ICondition>> Conditions;
    // One currency amount per "RewardCurrencyType" and "RewardCurrencyValue" pair.
    std::vector<std::shared_ptr<IReward>> Rewards;

    const CurrencyConfig* EarnCurrencyType = nullptr;
    int EarnCurrencyAmount = 0;
    const cr::BusinessConfig* BusinessConfig = nullptr;
    int LevelTarget = 0;
    int MasterQuestCount = 0;
    int UpgradeBusinessCount = 0;
    const cr::BusinessConfig* HireBusinessConfig = nullptr;
    int WorkersTarget = 0;
    std::string ParameterName;
    int ParameterLevelTarget = 0;
    int ParameterValueTarget = 0;
    int UpgradeParameterCount = 0;
    int CollectPassiveIncomeCount = 0;
    int DailyQuestsCount = 0;
    int WatchAdsCount = 0;
    const HeroItemConfig* UpgradeHeroLevelFewTimesHero = nullptr;
    int UpgradeHeroLevelFewTimesTargetCount = 0;
    const HeroItemConfig* UpgradeHeroToLevelHero = nullptr;
    int UpgradeHeroToLevelTargetLevel = 0;
    const HeroItemConfig* UpgradeHeroToStarRatingHero = nullptr;
    int UpgradeHeroToStarRatingTargetRating = 0;
    int InventoryItemsCount = 0;
    std::string InventoryItemsType;
    const InventoryItemConfig* InventoryItem = nullptr;
    int TransportMergeCount = 0;
    // Car level-ups to count, or the car level to reach.
    int UpgradeTransportCount = 0;
    const cr::AreaConfig* CaptureAreaArea = nullptr;
    int CompleteAreaRaidFewTimesCount = 0;
    int UpgradeGangPowerCount = 0;
    int PaintOverEnemyGraffitiCount = 0;
    // Scouting missions to finish: one count per mission type, or a single one for any type.
    std::vector<int> MissionCount;
    std::vector<const ScoutingMissionType*> MissionType;
    const ScoutingMissionDifficulty* MissionDifficulty = nullptr;
    // A fraction of 1, and how a mission's chance must compare with it (a ComparisonResultFull).
    float MissionChanceValue = 0;
    int MissionChanceComparisonResult = 0;

    void CompleteLoad() override;

private:
    std::vector<std::string> _conditionBusinessNames;
    std::vector<int> _conditionBusinessLevels;
    std::vector<std::string> _rewardCurrencyTypes;
    std::vector<double> _rewardCurrencyValues;
    std::string _earnCurrencyType;
    std::string _upgradeBusinessType;
    std::string _hireBusinessType;
    std::string _upgradeHeroLevelFewTimesHero;
    std::string _upgradeHeroToLevelHero;
    std::string _upgradeHeroToStarRatingHero;
    std::string _inventoryItem;
    std::string _captureArea;
};

}  // namespace cr
