#pragma once

#include "engine/services/injected.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class IScoutingMissionsManagerReadOnly;

// A finished scouting job waits to be collected. False until scouting has started up.
class HasFinishedScoutingMissionsCondition : public Object, public ICondition {
    REFLECTED(HasFinishedScoutingMissionsCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IScoutingMissionsManagerReadOnly> _scoutingManager;
};

}  // namespace cr
