#pragma once

#include "quests/conditions/i_condition.h"

namespace cr {

class IUnitManager;

// An enemy wave is on the field.
class BattleActiveCondition : public Object, public ICondition {
    REFLECTED(BattleActiveCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IUnitManager> _unitManager;
};

// The warning of the next storage wave is up.
class BattlePreActiveCondition : public Object, public ICondition {
    REFLECTED(BattlePreActiveCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IUnitManager> _unitManager;
};

// A raid on a district runs.
class LocationAreaBattleActiveCondition : public Object, public ICondition {
    REFLECTED(LocationAreaBattleActiveCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IUnitManager> _unitManager;
};

}  // namespace cr
