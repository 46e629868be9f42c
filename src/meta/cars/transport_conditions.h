#pragma once

#include "engine/services/injected.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class IInventoryManager;
class ITransportMergeManager;
class ITransportUpgradeManager;
class IWalletManager;

// The player owns a car. A scouting job needs one, so the lesson about jobs waits for it.
class HasTransportCondition : public Object, public ICondition {
    REFLECTED(HasTransportCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IInventoryManager> _inventoryManager;
};

// Three owned cars of one kind and grade wait to be merged.
class CanMergeTransportCondition : public Object, public ICondition {
    REFLECTED(CanMergeTransportCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IInventoryManager> _inventoryManager;
    Injected<ITransportMergeManager> _mergeManager;
};

// Some owned car can rise a level now: it is below its grade's cap and the wallet holds the price.
class CanUpgradeTransportCondition : public Object, public ICondition {
    REFLECTED(CanUpgradeTransportCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IInventoryManager> _inventoryManager;
    Injected<IWalletManager> _walletManager;
    Injected<ITransportUpgradeManager> _upgradeManager;
};

}  // namespace cr
