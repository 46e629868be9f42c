#pragma once

#include <string>

#include "engine/core/disposable_action.h"
#include "engine/types/reflection.h"
#include "meta/inventory/inventory_item_config.h"

namespace cr {

// One stack of the inventory: a count of one item config under an instance identifier of its own. Only the
// identifier, the config and the count are saved, and what a derived kind adds to its description.
class InventoryItem : public Object {
    REFLECTED(InventoryItem, Object)

public:
    // The count as it was and as it is; raised by every write of Count, even of the same value.
    DisposableAction<int, int> CountChangedAction;

    // A GUID in its 36-character text form.
    std::string InstanceId;

    const InventoryItemConfig* Config() const { return _config; }
    void SetConfig(const InventoryItemConfig* config) { _config = config; }

    int Count() const { return _count; }
    void SetCount(int count);

    // Once, by the factory, right after the stack is made.
    virtual void Initialize() {}
    // Brings what was read from a save back within what the config allows, as a file changed by hand may not be.
    // Answers whether anything had to change.
    virtual bool KeepWithinLimits();

private:
    const InventoryItemConfig* _config = nullptr;
    int _count = 0;
};

// A stack whose config is of class TConfig.
template <class TConfig>
class InventoryItemOf : public InventoryItem {
    REFLECTED_TEMPLATE(InventoryItemOf, InventoryItem) {}

public:
    // The config as TConfig; a stack always holds a config of its own kind.
    const TConfig* Config() const { return static_cast<const TConfig*>(InventoryItem::Config()); }
};

}  // namespace cr
