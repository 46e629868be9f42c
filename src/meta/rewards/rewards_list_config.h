#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/online_config_base.h"

namespace cr {

class CurrencyConfig;
class InventoryItemConfig;
class LootBoxConfig;

// One row of the reward table: what a reward id stands for. "Type" says which of the three configs counts.
class RewardOnlineData : public Object, public ITableRecord {
    REFLECTED(RewardOnlineData, Object)

public:
    static constexpr const char* CurrencyReward = "CurrencyReward";
    static constexpr const char* InventoryItemReward = "InventoryItemReward";
    static constexpr const char* LootBoxReward = "LootBoxReward";

    const cr::CurrencyConfig* CurrencyConfig = nullptr;
    // Found by the "ItemId" and "LootBoxId" cells; null where nothing answers to them.
    const cr::InventoryItemConfig* InventoryItemConfig = nullptr;
    const cr::LootBoxConfig* LootBoxConfig = nullptr;
    std::string RewardType;
    std::string RewardId;

    void CompleteLoad() override;

private:
    std::string _inventoryItemId;
    std::string _lootBoxId;
};

// The reward table: the cells that name a reward ("RewardId" with "RewardAmount") look their id up here.
class RewardsListConfig : public OnlineConfigBase {
    REFLECTED(RewardsListConfig, OnlineConfigBase)

public:
    std::vector<std::shared_ptr<cr::RewardOnlineData>> RewardOnlineData;

    // Null for an id that the table lacks.
    const cr::RewardOnlineData* Find(std::string_view rewardId) const;

    // Fills the table from its sheet once: when content loads it, or earlier, when a sheet that loads first names a
    // reward of it.
    void OnLoaded() override;

private:
    bool _isFilled = false;
};

}  // namespace cr
