#pragma once

#include <chrono>

#include "app/startup/i_initialization_manager.h"
#include "engine/tasks/task.h"

namespace cr {

// Runs the start-up work as the game does, a frame at a time through step, and says how it ended; work that is still
// running after half a minute of real time answers Running.
template <class TStep>
TaskStatus RunStartUp(IInitializationManager& runner, TStep step) {
    runner.Initialize();
    const Task<> startUp = runner.Execute();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (startUp.IsRunning() && std::chrono::steady_clock::now() < deadline) {
        step();
    }
    return startUp.Status();
}

}  // namespace cr
