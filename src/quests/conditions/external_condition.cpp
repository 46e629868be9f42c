/*
 * Passes questions, subscriptions and injection down a chain, from ExternalCondition to its config
 * asset and from there to the rule the config holds. Neither link keeps an answer of its own.
 */
#include "quests/conditions/external_condition.h"

#include "engine/services/injected.h"

namespace cr {

DESCRIBE(ExternalConditionConfig) {
    FIELD(_condition).Required();
}

void ExternalConditionConfig::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _condition->AddChangeValidCallback(callback, group);
}

void ExternalConditionConfig::OnInjected() {
    // The nested rule must go through Inject before its first use, and its holder is this config.
    Inject(_condition);
}

DESCRIBE(ExternalCondition) {
    FIELD(_externalConditionConfig).Required();
}

bool ExternalCondition::IsValid(const ConditionArguments& arguments) const {
    return _externalConditionConfig->IsValid(arguments);
}

void ExternalCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _externalConditionConfig->AddChangeValidCallback(callback, group);
}

void ExternalCondition::OnInjected() {
    Inject(_externalConditionConfig);
}

}  // namespace cr
