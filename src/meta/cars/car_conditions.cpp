/*
 * Answers whether cars can be merged or upgraded now by asking the managers afresh in each
 * IsValid, while AddChangeValidCallback reports the events that may change the answer.
 */
#include "meta/cars/car_conditions.h"

#include "economy/wallet/i_wallet_manager.h"
#include "meta/cars/i_transport_merge_manager.h"
#include "meta/cars/i_transport_upgrade_manager.h"
#include "meta/cars/transport_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_changes.h"

namespace cr {

DESCRIBE(CanMergeTransportCondition) {}

bool CanMergeTransportCondition::IsValid(const ConditionArguments&) const {
    return _transportMergeManager->HasTransportForMerge();
}

void CanMergeTransportCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    // The lambda drops the event's argument and holds its own copy of the callback; the receiver
    // gets no answer with it and has to ask IsValid.
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    _transportMergeManager->TransportMergeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
}

DESCRIBE(CanUpgradeTransportCondition) {}

bool CanUpgradeTransportCondition::IsValid(const ConditionArguments&) const {
    for (const auto& car : _inventoryManager->GetAll<TransportItem>()) {
        if (_transportUpgradeManager->CanUpgrade(*car)) {
            return true;
        }
    }
    return false;
}

void CanUpgradeTransportCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    // Affordability is part of CanUpgrade: if a level costs 100, a balance going from 80 to 120
    // can turn the answer true with no change of cars.
    _walletManager->OnCurrencyChanged.AddListener(this, [callback](const auto&) { callback(); }).AddTo(group);
}

}  // namespace cr
