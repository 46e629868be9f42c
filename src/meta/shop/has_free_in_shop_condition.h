/*
 * Declares a condition without settings of its own that asks the shop through its read interface,
 * so checking it cannot buy or restock anything.
 */
#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class IReadOnlyShopManager;

// Something free waits in the shop.
class HasFreeInShopCondition : public Object, public ICondition {
    REFLECTED(HasFreeInShopCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IReadOnlyShopManager> _shopManager;
};

}  // namespace cr
