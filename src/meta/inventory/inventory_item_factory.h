#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/injected.h"
#include "meta/inventory/inventory_item.h"

namespace cr {

class IObjectCreator;

// Makes the stacks for an amount of one config: full stacks of MaxStackCount and one of the rest.
class IInventoryItemFactory {
public:
    using Items = std::vector<std::shared_ptr<InventoryItem>>;

    virtual ~IInventoryItemFactory() = default;

    // The list is shared and stays valid only until the next call; use it at once.
    virtual const Items& Create(const InventoryItemConfig* config, const std::function<std::string()>& idFactory,
                                int count) = 0;
};

class InventoryItemFactory : public Object, public IInventoryItemFactory {
public:
    InventoryItemFactory() { _items.reserve(10); }

    const Items& Create(const InventoryItemConfig* config, const std::function<std::string()>& idFactory,
                        int count) override;

private:
    Injected<IObjectCreator> _objectCreator;
    Items _items;
};

}  // namespace cr
