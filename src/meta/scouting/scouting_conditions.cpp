/*
 * Answers a condition from the scouting manager's HasReward and has it checked again on two of the
 * manager's events.
 */
#include "meta/scouting/scouting_conditions.h"

#include "meta/scouting/i_scouting_missions_manager.h"

namespace cr {

DESCRIBE(HasFinishedScoutingMissionsCondition) {}

bool HasFinishedScoutingMissionsCondition::IsValid(const ConditionArguments&) const {
    return _scoutingManager->HasReward();
}

void HasFinishedScoutingMissionsCondition::AddChangeValidCallback(const Callback& callback,
                                                                  IGroupedDisposable& group) const {
    _scoutingManager->MissionCompleteAction.AddListener(this, [callback](const auto&) { callback(); }).AddTo(group);
    // Taking a reward removes its record and raises this event, which can turn the condition false
    // again.
    _scoutingManager->ActiveMissionsChangeAction.AddListener(this, callback).AddTo(group);
}

}  // namespace cr
