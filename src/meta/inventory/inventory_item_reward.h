#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "meta/rewards/i_reward.h"

namespace cr {

class IAnalyticsManager;
class IInventoryManager;
class IObjectCreator;
class InventoryItemConfig;

// An amount of one item config. Accept adds it to the inventory; the deferred change event waits for
// CallRewardEvent.
class InventoryItemReward : public Object, public IReward {
    REFLECTED(InventoryItemReward, Object)

public:
    explicit InventoryItemReward(const InventoryItemConfig* itemType = nullptr, double value = 0)
        : ItemType(itemType), Value(value) {}

    const InventoryItemConfig* ItemType = nullptr;
    double Value = 0;

    double GetValue() const override { return Value; }
    const CompositeConfig& GetConfig() const override;
    std::shared_ptr<IReward> Clone() const override;
    bool Merge(const IReward* other) override;
    bool SameAs(const IReward* other) const override;
    // Adds Value, rounded to the nearest whole count (ties to even), and reports the grant even when the add fails.
    void Accept(const SettingsTakeReward& settings) override;
    void CallRewardEvent() override;
    std::string ToString() const override;

private:
    Injected<IObjectCreator> _objectCreator;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
