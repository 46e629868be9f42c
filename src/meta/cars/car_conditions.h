#pragma once

#include "engine/services/injected.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class IInventoryManager;
class ITransportMergeManager;
class ITransportUpgradeManager;
class IWalletManager;

// Three equal cars wait to be merged into one of the next grade.
class CanMergeTransportCondition : public Object, public ICondition {
    REFLECTED(CanMergeTransportCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IInventoryManager> _inventoryManager;
    Injected<ITransportMergeManager> _transportMergeManager;
};

// Some car of the player's can be tuned up now. False without a car.
class CanUpgradeTransportCondition : public Object, public ICondition {
    REFLECTED(CanUpgradeTransportCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IInventoryManager> _inventoryManager;
    Injected<IWalletManager> _walletManager;
    Injected<ITransportUpgradeManager> _transportUpgradeManager;
};

}  // namespace cr
