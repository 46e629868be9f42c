#pragma once

#include <memory>
#include <vector>

#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"

namespace cr {

// A rule made of others, which are asked in order and only as far as needed.
class ConditionGroup : public Object, public ICondition {
    REFLECTED(ConditionGroup, Object)

public:
    std::vector<std::shared_ptr<ICondition>> Conditions;

    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
    void OnInjected() override;
    void Validate() const override;
};

// Valid when empty.
class All : public ConditionGroup {
    REFLECTED(All, ConditionGroup)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
};

// Not valid when empty.
class Any : public ConditionGroup {
    REFLECTED(Any, ConditionGroup)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
};

// The opposite of a rule, which is asked without the arguments.
class Not : public Object, public ICondition {
    REFLECTED(Not, Object)

public:
    Not() = default;
    explicit Not(std::shared_ptr<ICondition> condition) : _condition(std::move(condition)) {}

    bool IsValid(const ConditionArguments& = {}) const override { return !_condition->IsValid(); }
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
    void OnInjected() override;

private:
    std::shared_ptr<ICondition> _condition;
};

}  // namespace cr
