/*
 * Fills the reward table from its sheet and finds rows by reward id. Each row turns its item and
 * box ids into config pointers after its cells are read, so a found row can be used without
 * another search.
 */
#include "meta/rewards/rewards_list_config.h"

#include <utility>

#include "economy/wallet/currency_config.h"
#include "economy/wallet/currency_converter.h"
#include "engine/content/content.h"
#include "meta/inventory/inventory_item_config.h"
#include "meta/loot/loot_box_config.h"

namespace cr {

DESCRIBE(RewardOnlineData) {
    FIELD(CurrencyConfig).Column("").Converter<CurrencyConverter>();
    FIELD(_inventoryItemId).Column("ItemId");
    FIELD(_lootBoxId).Column("LootBoxId");
    FIELD(RewardType).Column("Type");
    FIELD(RewardId).Column("Id");
}

DESCRIBE(RewardsListConfig) {
    FIELD(RewardOnlineData).Column("Reward").Delimiter("RewardId");
}

void RewardOnlineData::CompleteLoad() {
    // Cleared first, so an id that matches nothing leaves null.
    InventoryItemConfig = nullptr;
    LootBoxConfig = nullptr;
    if (!_inventoryItemId.empty()) {
        for (const cr::InventoryItemConfig* item : GameContent().All<cr::InventoryItemConfig>()) {
            if (item->OnlineConfigId == _inventoryItemId) {
                InventoryItemConfig = item;
                break;
            }
        }
    }
    if (!_lootBoxId.empty()) {
        for (const cr::LootBoxConfig* box : GameContent().All<cr::LootBoxConfig>()) {
            if (box->LootboxID == _lootBoxId) {
                LootBoxConfig = box;
                break;
            }
        }
    }
}

void RewardsListConfig::OnLoaded() {
    // RewardConverter calls this before each lookup, and only the first call loads. The flag is
    // set before the load, so a call made while the table is filling returns at once.
    if (std::exchange(_isFilled, true)) {
        return;
    }
    OnlineConfigBase::OnLoaded();
}

const RewardOnlineData* RewardsListConfig::Find(std::string_view rewardId) const {
    for (const auto& row : RewardOnlineData) {
        // The first match wins, and the table keeps ownership of the row.
        if (row && row->RewardId == rewardId) {
            return row.get();
        }
    }
    return nullptr;
}

}  // namespace cr
