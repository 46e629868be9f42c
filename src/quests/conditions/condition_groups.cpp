/*
 * Combines conditions into larger ones by all, any and negation. Injection and change
 * subscriptions are passed down to the children, so groups can be nested.
 */
#include "quests/conditions/condition_groups.h"

#include "engine/services/injected.h"

namespace cr {

DESCRIBE(ConditionGroup) {
    FIELD(Conditions);
}

void ConditionGroup::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    for (const auto& condition : Conditions) {
        // Each child gets the same callback, so a change in one is enough to have the whole rule
        // asked again.
        condition->AddChangeValidCallback(callback, group);
    }
}

void ConditionGroup::OnInjected() {
    for (const auto& condition : Conditions) {
        Inject(condition);
    }
}

void ConditionGroup::Validate() const {
    // The other methods dereference entries without a check, so a null one must be caught here.
    Require(std::count(Conditions.begin(), Conditions.end(), nullptr) == 0, "A group of conditions has an empty entry");
}

DESCRIBE(All) {}

bool All::IsValid(const ConditionArguments& arguments) const {
    return std::ranges::all_of(Conditions, [&](const auto& condition) { return condition->IsValid(arguments); });
}

DESCRIBE(Any) {}

bool Any::IsValid(const ConditionArguments& arguments) const {
    return std::ranges::any_of(Conditions, [&](const auto& condition) { return condition->IsValid(arguments); });
}

DESCRIBE(Not) {
    FIELD(_condition).Required();
}

void Not::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    // The negation changes exactly when its child does, so the child's notifications serve
    // unchanged.
    _condition->AddChangeValidCallback(callback, group);
}

void Not::OnInjected() {
    Inject(_condition);
}

}  // namespace cr
