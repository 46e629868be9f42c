/*
 * Grants an amount of one item config in two steps: Accept changes the inventory and reports to
 * analytics, and CallRewardEvent later lets the inventory raise its gathered change event.
 */
#include "meta/inventory/inventory_item_reward.h"

#include <cmath>

#include "app/analytics/i_analytics_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {

DESCRIBE(InventoryItemReward) {
    FIELD(ItemType).Required();
    FIELD(Value);
}

const CompositeConfig& InventoryItemReward::GetConfig() const {
    Require(ItemType != nullptr, "The item reward has no item");
    return ItemType->Parts;
}

void InventoryItemReward::Accept(const SettingsTakeReward& settings) {
    if (!ItemType) {
        Log::Error("An item reward without an item is not granted");
        return;
    }
    // Whole items, rounded half to even as the amount's float would be.
    const int count = static_cast<int>(std::nearbyint(static_cast<float>(Value)));
    _inventoryManager->TryAdd(ItemType, count, settings.Placement);
    // The reports know the item kinds by these names.
    const std::string kindName = "Scripts.Inventory." + ItemType->ItemType().Name();
    // Count is read after TryAdd, so the reported total already includes what was added.
    _analyticsManager->ReportGetReward(ItemType->Guid.Value, settings.Placement, RewardCount(Value),
                                       _inventoryManager->Count(ItemType), "InventoryItem " + kindName);
}

void InventoryItemReward::CallRewardEvent() {
    // The record belongs to the inventory as a whole: after several rewards the first call raises
    // it, and the next finds none and returns.
    _inventoryManager->NotifyDeferredChanges();
}

}  // namespace cr
