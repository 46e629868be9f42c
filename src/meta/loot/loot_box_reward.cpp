/*
 * Grants a loot box by opening it on the spot through the loot box manager, which draws the
 * contents, credits them and shows the chest window; Accept then reports the grant.
 */
#include "meta/loot/loot_box_reward.h"

#include "app/analytics/i_analytics_manager.h"
#include "meta/loot/i_loot_box_manager.h"
#include "meta/loot/loot_box_config.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {

DESCRIBE(LootBoxReward) {
    FIELD(LootBoxConfig).Required();
    FIELD(Value);
}

const CompositeConfig& LootBoxReward::GetConfig() const {
    Require(LootBoxConfig != nullptr, "The reward names no loot box");
    return LootBoxConfig->Parts;
}

void LootBoxReward::Accept(const SettingsTakeReward& settings) {
    if (!LootBoxConfig) {
        Log::Error("A loot box reward without a box is not opened");
        return;
    }
    // No rewards are passed, so the box is drawn now. When IsNeedInvokeEvent is off, the opened
    // event waits for CallRewardEvent.
    _lootBoxManager->OpenLootBox(*LootBoxConfig, settings.Placement, std::nullopt, 1, true, {},
                                 settings.IsNeedInvokeEvent);
    _analyticsManager->ReportGetReward(LootBoxConfig->LootboxID, settings.Placement, RewardCount(Value), 0,
                                       "LootBoxReward");
}

void LootBoxReward::CallRewardEvent() {
    _lootBoxManager->OnLootBoxChanged.Invoke(LootBoxConfig);
}

}  // namespace cr
