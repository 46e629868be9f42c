#include "meta/cars/transport_conditions.h"

#include <ranges>

#include "meta/cars/transport_item.h"
#include "meta/inventory/i_inventory_manager.h"

namespace cr {

DESCRIBE(HasTransportCondition) {}

bool HasTransportCondition::IsValid(const ConditionArguments&) const {
    return !std::ranges::empty(_inventoryManager->GetAll<TransportItem>());
}

void HasTransportCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
}

}  // namespace cr
