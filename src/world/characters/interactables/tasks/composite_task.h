#pragma once

#include <vector>

#include "world/characters/interactables/interact_task_ability.h"

namespace cr {

// Runs the steps on its direct child objects one after another, and completes after the last. A looping composite
// starts over from its first step; a looping step inside never completes, so the composite stays on it.
class CompositeTask : public InteractTaskAbility {
    REFLECTED(CompositeTask, InteractTaskAbility)

private:
    void OnTaskStarted() override;
    void OnTaskAborted() override;
    void StartCurrent();
    void OnSubTaskCompleted();

    std::vector<Handle<InteractTaskAbility>> _subTasks;
    bool _isCollected = false;
    bool _isStarting = false;
    size_t _index = 0;
    CompositeDisposable _disposable;  // the current step's completion
};

}  // namespace cr
