/*
 * Listeners hang on an action that only InvokeStateChanged raises, so assigning Valid alone calls
 * nobody.
 */
#include "quests/conditions/manual_condition.h"

namespace cr {

DESCRIBE(ManualCondition) {
    FIELD(Valid);
}

void ManualCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _stateChanged.AddListener(this, callback).AddTo(group);
}

}  // namespace cr
