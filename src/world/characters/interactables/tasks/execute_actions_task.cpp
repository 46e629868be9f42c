/*
 * Gathers the actions once, at the first start, and runs that same list at each later start, so
 * actions added afterwards are not picked up.
 */
#include "world/characters/interactables/tasks/execute_actions_task.h"

#include "world/characters/interactables/actions/task_action.h"

namespace cr {

DESCRIBE(ExecuteActionsTask) {}

void ExecuteActionsTask::OnTaskStarted() {
    if (!std::exchange(_isCollected, true)) {
        for (TaskAction* action : GetComponentsInChildren<TaskAction>()) {
            _actions.emplace_back(action);
        }
    }
    for (TaskAction* action : _actions) {
        if (action) {
            action->Execute(Unit(), Character());
        }
    }
    CompleteTask();
}

}  // namespace cr
