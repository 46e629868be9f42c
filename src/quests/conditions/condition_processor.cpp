/*
 * Turns SetValid calls into notices of change: starting from false, the calls true, true, false
 * raise the action twice.
 */
#include "quests/conditions/condition_processor.h"

namespace cr {

DESCRIBE(ConditionProcessor) {}

void ConditionProcessor::SetValid(bool isValid) {
    if (std::exchange(_isValid, isValid) != isValid) {
        StateChangedAction.Invoke();
    }
}

}  // namespace cr
