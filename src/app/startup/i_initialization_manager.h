#pragma once

#include <functional>

#include "engine/core/disposable_action.h"
#include "engine/tasks/task.h"

namespace cr {

// Runs the start-up tasks strictly one after another, and reports one progress value from 0 to 1.
class IInitializationManager {
public:
    using TaskFactory = std::function<Task<>()>;

    virtual ~IInitializationManager() = default;

    // Makes the list anew from the services that have start-up work.
    virtual void Initialize() = 0;
    virtual void AddTask(TaskFactory task) = 0;
    virtual void InsertTask(int index, TaskFactory task) = 0;
    // A task that fails is logged and counted as done, so that the start goes on and the bar fills.
    virtual Task<> Execute() = 0;
    // How many tasks failed in the last run, for telling the player. TakeFailedCount reads it and starts over.
    virtual int TakeFailedCount() = 0;

    DisposableAction<float> OnProgressChanged;
};

}  // namespace cr
