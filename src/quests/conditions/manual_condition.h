#pragma once

#include "engine/core/disposable_action.h"
#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"

namespace cr {

// A rule that is switched by hand. Whoever changes Valid calls InvokeStateChanged afterwards.
class ManualCondition : public Object, public ICondition {
    REFLECTED(ManualCondition, Object)

public:
    bool Valid = false;

    void InvokeStateChanged() const { _stateChanged.Invoke(); }

    bool IsValid(const ConditionArguments& = {}) const override { return Valid; }
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    DisposableAction<> _stateChanged;
};

}  // namespace cr
