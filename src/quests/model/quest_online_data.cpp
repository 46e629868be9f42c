/*
 * Maps the columns of the quest sheet to one row object and turns the names in it into objects.
 * Cells that name a config are first read as text into private fields; CompleteLoad then looks up
 * the configs and builds the conditions and rewards. The collection passes the finished row to
 * ConfigurateFromOnline, where the definition takes what it needs. MakeCurrencyRewards is shared
 * with the daily stages.
 */
#include "quests/model/quest_online_data.h"

#include "app/sheets/table_record_converter.h"
#include "economy/business/conditions/business_conditions.h"
#include "economy/business/config/business_config.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/inventory_item_config.h"
#include "meta/scouting/scouting_mission_type.h"
#include "quests/model/quest_config.h"
#include "world/areas/area_config.h"

namespace cr {

// Entry i of one list belongs to entry i of the other. The loop ends with the shorter list, so two
// types with one value give a single reward, and empty lists give none.
std::vector<std::shared_ptr<IReward>> MakeCurrencyRewards(const std::vector<std::string>& types,
                                                          const std::vector<double>& values) {
    std::vector<std::shared_ptr<IReward>> rewards;
    for (size_t i = 0; i < types.size() && i < values.size(); ++i) {
        rewards.push_back(std::make_shared<CurrencyAmount>(FindConfigById<CurrencyConfig>(types[i]), values[i]));
    }
    return rewards;
}

DESCRIBE(QuestOnlineData) {
    // QuestsCollection splits its rows at this same "UID" column, so the two names must change
    // together.
    FIELD(Id).Column("UID");
    FIELD(QuestNumber).Column("QuestNumber");
    FIELD(Title).Column("Title");
    FIELD(LocalizationKey).Column("LocalizationKey");
    FIELD(QuestType).Column("QuestType");
    // Kept as ids, since a quest may depend on one further down the sheet that has no definition
    // yet.
    FIELD(DependencyToQuestIds).Column("DependencyToQuestId");
    FIELD(_conditionBusinessNames).Column("ConditionsBusiness");
    FIELD(_conditionBusinessLevels).Column("ConditionsLevel");
    FIELD(_rewardCurrencyTypes).Column("RewardCurrencyType");
    FIELD(_rewardCurrencyValues).Column("RewardCurrencyValue");
    // A column that names a config takes three parts: a private text field, its entry here, and a
    // lookup in CompleteLoad that sets the public pointer. Without the lookup the pointer stays
    // null.
    FIELD(_earnCurrencyType).Column("EarnCurrencyType");
    FIELD(EarnCurrencyAmount).Column("EarnCurrencyAmount");
    FIELD(_upgradeBusinessType).Column("UpgradeBusinessType");
    FIELD(LevelTarget).Column("UpgradeBusinessTargetLevel");
    FIELD(MasterQuestCount).Column("MasterQuestCount");
    FIELD(UpgradeBusinessCount).Column("UpgradeBusinessCount");
    FIELD(_hireBusinessType).Column("HireBusinessType");
    FIELD(WorkersTarget).Column("HireWorkersTargetCount");
    FIELD(ParameterName).Column("ParameterType");
    FIELD(ParameterLevelTarget).Column("TargetParameterLevel");
    FIELD(ParameterValueTarget).Column("TargetParameterValue");
    FIELD(UpgradeParameterCount).Column("UpgradeParameterCount");
    FIELD(CollectPassiveIncomeCount).Column("CollectPassiveIncomeCount");
    FIELD(DailyQuestsCount).Column("DailyQuestsCount");
    FIELD(WatchAdsCount).Column("WatchAdsCount");
    FIELD(_upgradeHeroLevelFewTimesHero).Column("UpgradeHeroLevelFewTimes_Hero");
    FIELD(UpgradeHeroLevelFewTimesTargetCount).Column("UpgradeHeroLevelFewTimes_TargetCount");
    FIELD(_upgradeHeroToLevelHero).Column("UpgradeHeroToLevel_Hero");
    FIELD(UpgradeHeroToLevelTargetLevel).Column("UpgradeHeroToLevel_TargetLevel");
    FIELD(_upgradeHeroToStarRatingHero).Column("UpgradeHeroToStarRating_Hero");
    FIELD(UpgradeHeroToStarRatingTargetRating).Column("UpgradeHeroToStarRating_TargetRating");
    FIELD(InventoryItemsCount).Column("GetFewInventoryItems_Count");
    FIELD(InventoryItemsType).Column("GetFewInventoryItems_Type");
    FIELD(_inventoryItem).Column("GetFewInventoryItems_Item");
    FIELD(TransportMergeCount).Column("TransportMergeCount");
    FIELD(UpgradeTransportCount).Column("UpgradeTransportCount");
    FIELD(_captureArea).Column("CaptureArea_Area");
    FIELD(CompleteAreaRaidFewTimesCount).Column("CompleteAreaRaidFewTimes_Count");
    FIELD(UpgradeGangPowerCount).Column("UpgradeGangPowerCount");
    FIELD(PaintOverEnemyGraffitiCount).Column("PaintOverEnemyGraffitiCount");
    FIELD(MissionCount).Column("MissionCount");
    // These two fields hold pointers straight away: their converters do the lookup, so
    // CompleteLoad has nothing to resolve for them.
    FIELD(MissionType).Column("").Converter<ScoutingMissionTypeConverter>();
    FIELD(MissionDifficulty).Column("").Converter<ScoutingMissionDifficultyConverter>();
    FIELD(MissionChanceValue).Column("MissionChanceValue");
    FIELD(MissionChanceComparisonResult).Column("MissionChanceComparisonResult");
}

// Needs the cells already in the private fields, and must run before the collection copies the row
// into a definition, which takes the conditions and rewards as they are at that moment.
void QuestOnlineData::CompleteLoad() {
    if (HasParallelColumns(*this, "ConditionsBusiness", _conditionBusinessNames.size(), "ConditionsLevel",
                           _conditionBusinessLevels.size()) &&
        !_conditionBusinessNames.empty()) {
        // Emptied first, so that loading the row again does not add the same conditions twice.
        Conditions.clear();
        for (size_t i = 0; i < _conditionBusinessNames.size(); ++i) {
            // The prefix is needed because the member BusinessConfig hides the class of that name
            // inside this class.
            const auto* business = FindConfigById<cr::BusinessConfig>(_conditionBusinessNames[i]);
            // Name and level are paired by index: names A, B with levels 5, 10 give one condition
            // for A at 5 and one for B at 10. The size check above keeps the index valid for both
            // lists.
            Conditions.push_back(std::make_shared<BusinessUpgradeCondition>(business, _conditionBusinessLevels[i]));
        }
    }
    if (HasParallelColumns(*this, "RewardCurrencyType", _rewardCurrencyTypes.size(), "RewardCurrencyValue",
                           _rewardCurrencyValues.size())) {
        // Replaces the whole list, so a row without reward cells ends up with no rewards.
        Rewards = MakeCurrencyRewards(_rewardCurrencyTypes, _rewardCurrencyValues);
    }
    // Most kinds use few of these columns, so a quest's row normally leaves many of the names
    // below empty. A kind should read just the pointers that belong to its own columns.
    EarnCurrencyType = FindConfigById<CurrencyConfig>(_earnCurrencyType);
    BusinessConfig = FindConfigById<cr::BusinessConfig>(_upgradeBusinessType);
    HireBusinessConfig = FindConfigById<cr::BusinessConfig>(_hireBusinessType);
    UpgradeHeroLevelFewTimesHero = FindConfigById<HeroItemConfig>(_upgradeHeroLevelFewTimesHero);
    UpgradeHeroToLevelHero = FindConfigById<HeroItemConfig>(_upgradeHeroToLevelHero);
    UpgradeHeroToStarRatingHero = FindConfigById<HeroItemConfig>(_upgradeHeroToStarRatingHero);
    InventoryItem = FindConfigById<InventoryItemConfig>(_inventoryItem);
    CaptureAreaArea = FindConfigById<cr::AreaConfig>(_captureArea);
}

}  // namespace cr
