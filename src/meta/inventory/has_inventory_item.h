#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class IInventoryManager;
class InventoryItemConfig;

// The inventory holds a stack of the item, whatever its count. It is told of changes once the player has seen them.
class HasInventoryItem : public Object, public ICondition {
    REFLECTED(HasInventoryItem, Object)

public:
    HasInventoryItem() = default;
    explicit HasInventoryItem(const InventoryItemConfig* itemConfig) : ItemConfig(itemConfig) {}

    const InventoryItemConfig* ItemConfig = nullptr;

    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IInventoryManager> _inventoryManager;
};

}  // namespace cr
