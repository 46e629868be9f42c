/*
 * Chains child tasks by listening to one completion at a time. StartCurrent subscribes to a step
 * and starts it, and the completion handler advances the index and calls StartCurrent again. With
 * two steps the index goes 0, 1, 2, and at 2 the whole task completes.
 */
#include "world/characters/interactables/tasks/composite_task.h"

#include "engine/core/log.h"

namespace cr {

DESCRIBE(CompositeTask) {}

void CompositeTask::OnTaskStarted() {
    // A looping round whose steps all finish at once would start over within itself for ever.
    if (_isStarting) {
        Log::Error("The looping task " + GetObject().Path() + " has no step that waits, and stops");
        return;
    }
    if (!std::exchange(_isCollected, true)) {
        for (const SceneObject* child : GetObject().Children()) {
            if (auto* step = child->GetComponent<InteractTaskAbility>()) {
                _subTasks.emplace_back(step);
            }
        }
    }
    _isStarting = true;
    _index = 0;
    StartCurrent();
    _isStarting = false;
}

void CompositeTask::StartCurrent() {
    _disposable.Dispose();
    if (_index >= _subTasks.size()) {
        CompleteTask();
        return;
    }
    InteractTaskAbility& step = *_subTasks[_index];
    // Subscribed before the start, because a step may complete inside StartTask and its event
    // would otherwise be missed.
    step.CompleteAction.AddListener(this, &CompositeTask::OnSubTaskCompleted).AddTo(_disposable);
    step.StartTask(Character());
}

void CompositeTask::OnSubTaskCompleted() {
    _disposable.Dispose();
    ++_index;
    StartCurrent();
}

void CompositeTask::OnTaskAborted() {
    _disposable.Dispose();
    // After the last step the index equals the number of steps, so there may be no step to abort.
    if (_index < _subTasks.size() && _subTasks[_index]) {
        _subTasks[_index]->AbortTask();
    }
}

}  // namespace cr
