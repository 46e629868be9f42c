#pragma once

#include <vector>

#include "world/characters/interactables/interact_task_ability.h"

namespace cr {

class TaskAction;

// Executes the actions on its object and below, in hierarchy order, and completes in the same call.
class ExecuteActionsTask : public InteractTaskAbility {
    REFLECTED(ExecuteActionsTask, InteractTaskAbility)

private:
    void OnTaskStarted() override;
    void OnTaskAborted() override {}

    std::vector<Handle<TaskAction>> _actions;
    bool _isCollected = false;
};

}  // namespace cr
