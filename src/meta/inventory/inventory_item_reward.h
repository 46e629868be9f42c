#pragma once

#include "engine/services/injected.h"
#include "meta/rewards/config_amount_reward.h"

namespace cr {

class IAnalyticsManager;
class IInventoryManager;
class InventoryItemConfig;

// An amount of one item config. Accept adds it to the inventory; the deferred change event waits for
// CallRewardEvent.
class InventoryItemReward : public ConfigAmountReward<InventoryItemReward> {
    REFLECTED(InventoryItemReward, ConfigAmountReward<InventoryItemReward>)

public:
    explicit InventoryItemReward(const InventoryItemConfig* itemType = nullptr, double value = 0)
        : ItemType(itemType), Value(value) {}

    const InventoryItemConfig* ItemType = nullptr;
    double Value = 0;
    static constexpr auto ConfigField = &InventoryItemReward::ItemType;

    const CompositeConfig& GetConfig() const override;
    // Adds Value, rounded to the nearest whole count (ties to even), and reports the grant even when the add fails.
    void Accept(const SettingsTakeReward& settings) override;
    void CallRewardEvent() override;

private:
    Injected<IInventoryManager> _inventoryManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
