#include "meta/rewards/reward_converter.h"

#include "economy/wallet/currency_amount.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "meta/inventory/inventory_item_reward.h"
#include "meta/loot/loot_box_reward.h"
#include "meta/rewards/rewards_list_config.h"

namespace cr {

DESCRIBE(RewardConverter) {
    FIELD(_rewardId).Column("RewardId");
    FIELD(_rewardAmount).Column("RewardAmount");
}

std::shared_ptr<IReward> RewardConverter::ConvertGeneric() {
    if (_rewardId.empty()) {
        return nullptr;
    }
    const std::vector<RewardsListConfig*> tables = GameContent().All<RewardsListConfig>();
    if (!tables.empty()) {
        // A sheet read before the reward table's own turn, such as that of the areas, finds it filled.
        tables.front()->OnLoaded();
    }
    const RewardOnlineData* row = tables.empty() ? nullptr : tables.front()->Find(_rewardId);
    if (!row) {
        Log::Error(Format("The reward table has no reward \"{0}\"", _rewardId));
        return nullptr;
    }
    const auto value = static_cast<double>(_rewardAmount);
    if (row->RewardType == RewardOnlineData::CurrencyReward && row->CurrencyConfig) {
        return std::make_shared<CurrencyAmount>(row->CurrencyConfig, value);
    }
    if (row->RewardType == RewardOnlineData::InventoryItemReward && row->InventoryItemConfig) {
        return std::make_shared<InventoryItemReward>(row->InventoryItemConfig, value);
    }
    if (row->RewardType == RewardOnlineData::LootBoxReward && row->LootBoxConfig) {
        return std::make_shared<LootBoxReward>(row->LootBoxConfig, value);
    }
    // Content that leaves the item or the box out (a test's own, say) loses the entry; the content tests catch a gap
    // in the game's own boxes.
    Log::Warning(
        Format("The reward \"{0}\" of the reward table names nothing that a {1} can give", _rewardId, row->RewardType));
    return nullptr;
}

}  // namespace cr
