/*
 * Lets several holders share one rule: the config asset owns it, and an ExternalCondition only
 * points to the config. Both are conditions themselves, so a holder can't tell a shared rule from
 * its own.
 */
#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "quests/conditions/i_condition.h"

namespace cr {

// A rule that is written once and serves many holders.
class ExternalConditionConfig : public Asset, public ICondition {
    REFLECTED(ExternalConditionConfig, Asset)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override { return _condition->IsValid(arguments); }
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
    void OnInjected() override;

private:
    // Shared by the ExternalConditions that point to this config, including whatever state the
    // rule keeps.
    std::shared_ptr<ICondition> _condition;
};

// Stands for the rule of an ExternalConditionConfig.
class ExternalCondition : public Object, public ICondition {
    REFLECTED(ExternalCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
    void OnInjected() override;

private:
    // Not owned. IsValid and AddChangeValidCallback use it unchecked, so it must be set before
    // either is called.
    const ExternalConditionConfig* _externalConditionConfig = nullptr;
};

}  // namespace cr
