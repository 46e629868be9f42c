/*
 * A condition that asks the inventory directly for its answer, but listens to the deferred event
 * to learn when to ask again.
 */
#include "meta/inventory/has_inventory_item.h"

#include "meta/inventory/i_inventory_manager.h"

namespace cr {

DESCRIBE(HasInventoryItem) {
    FIELD(ItemConfig).Required();
}

bool HasInventoryItem::IsValid(const ConditionArguments&) const {
    return _inventoryManager->HasInventoryItem(ItemConfig);
}

void HasInventoryItem::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _inventoryManager->InventoryDeferredChangeAction
        .AddListener(this,
                     [this, callback](const InventoryDeferredChangeArgs& args) {
                         // Changes are matched by config address, so news about other items does
                         // not wake the callback.
                         if (args.Changes->ChangedItemByConfig().contains(ItemConfig)) {
                             callback();
                         }
                     })
        .AddTo(group);
}

}  // namespace cr
