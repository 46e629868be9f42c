/*
 * Tells whether the player owns a car, can merge cars or can upgrade one. Nothing is remembered
 * here: each IsValid reads the inventory or a manager anew. AddChangeValidCallback ties the
 * caller's callback to the events that may alter that answer and files the subscriptions in the
 * caller's group.
 */
#include "meta/cars/transport_conditions.h"

#include <algorithm>
#include <ranges>

#include "economy/wallet/i_wallet_manager.h"
#include "meta/cars/i_transport_merge_manager.h"
#include "meta/cars/i_transport_upgrade_manager.h"
#include "meta/cars/transport_item.h"
#include "meta/inventory/i_inventory_manager.h"

namespace cr {

DESCRIBE(HasTransportCondition) {}
DESCRIBE(CanMergeTransportCondition) {}
DESCRIBE(CanUpgradeTransportCondition) {}

bool HasTransportCondition::IsValid(const ConditionArguments&) const {
    return !std::ranges::empty(_inventoryManager->GetAll<TransportItem>());
}

void HasTransportCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    // Listens to both kinds of inventory change, so a change that raises both calls the callback
    // twice.
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
}

bool CanMergeTransportCondition::IsValid(const ConditionArguments&) const {
    return _mergeManager->HasTransportForMerge();
}

void CanMergeTransportCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    // A merge can use up the last three equal cars or complete a new set of three, so the answer
    // may turn either way.
    _mergeManager->TransportMergeAction.AddListener(this, [callback](TransportItem&) { callback(); }).AddTo(group);
}

bool CanUpgradeTransportCondition::IsValid(const ConditionArguments&) const {
    // any_of stops at the first car that passes, so the cars after it are not asked about.
    return std::ranges::any_of(_inventoryManager->GetAll<TransportItem>(),
                               [this](const auto& car) { return _upgradeManager->CanUpgrade(*car); });
}

void CanUpgradeTransportCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    _walletManager->OnCurrencyChanged.AddListener(this, [callback](const auto*) { callback(); }).AddTo(group);
}

}  // namespace cr
