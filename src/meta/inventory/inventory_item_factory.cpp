/*
 * Splits an amount of one config into fresh, injected stacks, which the caller must store itself,
 * as the list that holds them is cleared on the next call.
 */
#include "meta/inventory/inventory_item_factory.h"

#include "app/lifecycle/i_object_creator.h"

namespace cr {

const IInventoryItemFactory::Items& InventoryItemFactory::Create(const InventoryItemConfig* config,
                                                                 const std::function<std::string()>& idFactory,
                                                                 int count) {
    _items.clear();
    // A maximum of 0 would divide by zero below, so it counts as 1.
    const int maxStack = std::max(1, config->MaxStackCount);
    const int stacks = (count + maxStack - 1) / maxStack;
    if (static_cast<int>(_items.capacity()) < stacks) {
        _items = Items();
        _items.reserve(stacks);
    }
    for (int i = 1; i <= stacks; ++i) {
        auto object = _objectCreator->CreateInjectedInstance(config->ItemType());
        auto item = std::dynamic_pointer_cast<InventoryItem>(object);
        Require(item != nullptr, config->ItemType().Name() + " is no inventory item");
        item->InstanceId = idFactory();
        item->SetConfig(config);
        // With 25 items at 10 a stack there are (25 + 9) / 10 = 3 stacks, and the third holds 25 %
        // 10 = 5, since 30 > 25.
        item->SetCount(i * maxStack > count ? count % maxStack : maxStack);
        item->Initialize();
        _items.push_back(std::move(item));
    }
    return _items;
}

}  // namespace cr
