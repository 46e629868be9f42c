#pragma once

#include <chrono>

#include "app/clock/time_manager.h"
#include "app/configs/config_provider.h"
#include "app/lifecycle/app_callbacks_provider.h"
#include "app/saves/local_json_progress_container.h"
#include "app/saves/preferences_retry.h"
#include "app/saves/progress_manager.h"
#include "app/startup/initialization_manager.h"
#include "engine/frame/engine.h"
#include "engine/services/container.h"
#include "engine/tasks/task.h"

namespace cr {

// What every game that saves starts on, bound first as the game binds it: the configs, the save store and the clock.
inline void BindSavingServices(Container& services) {
    services.Bind<ConfigProvider>();
    services.Bind<LocalJsonProgressContainer>();
    services.Bind<ProgressManager>();
    services.Bind<PreferencesRetry>();
    services.Bind<TimeManager>();
}

// What a test did since the last frame counts as a frame of its own, whose end saves it, as the game's frames do.
// Call it before ending a game as a kill would.
inline void EndTheFrame() {
    if (IProgressContainer* store =
            Engine::Exists() ? Engine::Current().Services().TryGet<IProgressContainer>() : nullptr) {
        store->Commit();
    }
}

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

// Binds the app's callbacks and the start-up runner after the services bound so far, starts them all and runs the
// start-up work.
template <class TStep>
TaskStatus StartServices(Container& services, TStep step) {
    services.Bind<AppCallbacksProvider>();
    IInitializationManager& runner = services.Bind<InitializationManager>();
    services.Initialize();
    return RunStartUp(runner, step);
}

}  // namespace cr
