#pragma once

#include <string>
#include <string_view>

namespace cr {

// The head row of a quests sheet: every column that some quest kind reads.
inline const std::string QuestSheetColumns =
    "ID,UID,QuestNumber,Title,LocalizationKey,QuestType,DependencyToQuestId,ConditionsBusiness,ConditionsLevel,"
    "RewardCurrencyType,RewardCurrencyValue,EarnCurrencyType,EarnCurrencyAmount,UpgradeBusinessType,"
    "UpgradeBusinessTargetLevel,MasterQuestCount,UpgradeBusinessCount,HireBusinessType,HireWorkersTargetCount,"
    "ParameterType,TargetParameterLevel,TargetParameterValue,UpgradeParameterCount,CollectPassiveIncomeCount,"
    "DailyQuestsCount,WatchAdsCount,UpgradeHeroLevelFewTimes_Hero,UpgradeHeroLevelFewTimes_TargetCount,"
    "UpgradeHeroToLevel_Hero,UpgradeHeroToLevel_TargetLevel,UpgradeHeroToStarRating_Hero,"
    "UpgradeHeroToStarRating_TargetRating,GetFewInventoryItems_Count,GetFewInventoryItems_Type,GetFewInventoryItems_"
    "Item,"
    "TransportMergeCount,UpgradeTransportCount,"
    "CaptureArea_Area,CompleteAreaRaidFewTimes_Count,UpgradeGangPowerCount,PaintOverEnemyGraffitiCount,"
    "MissionType,MissionDifficulty,MissionCount,MissionChanceValue,MissionChanceComparisonResult\n";

// A quests sheet of the rows given, under that head row.
inline std::string QuestSheetOf(std::string_view rows) {
    return QuestSheetColumns + std::string(rows);
}

}  // namespace cr
