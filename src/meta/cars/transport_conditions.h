#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class IInventoryManager;

// The player owns a car. A scouting job needs one, so the lesson about jobs waits for it.
class HasTransportCondition : public Object, public ICondition {
    REFLECTED(HasTransportCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IInventoryManager> _inventoryManager;
};

}  // namespace cr
