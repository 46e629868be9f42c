/*
 * Turns the services with start-up work into a list of task factories and awaits them by position.
 * Initialize discards the old list, so tasks added by hand must come after it and before Execute
 * reaches their place. A run leaves the list as it is.
 */
#include "app/startup/initialization_manager.h"

#include "app/startup/i_initializable.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"

namespace cr {

void InitializationManager::Initialize() {
    _tasks.clear();
    for (Object* service : Engine::Current().Services().All<Object>()) {
        // The asynchronous form is tested first, so a service that has both runs only that one.
        if (auto* awaited = service->As<IInitializableAsync>()) {
            AddTask([this, awaited] { return awaited->Initialize([this](float value) { OnLocalProgress(value); }); });
        } else if (auto* plain = service->As<IInitializableSync>()) {
            AddTask([plain] {
                plain->Initialize();
                return Task<>();
            });
        }
    }
}

void InitializationManager::InsertTask(int index, TaskFactory task) {
    Require(index >= 0 && index <= std::ssize(_tasks), "A start-up task is inserted outside the list");
    _tasks.insert(_tasks.begin() + index, std::move(task));
}

Task<> InitializationManager::Execute() {
    _localProgress = 0;
    _completedTaskCount = 0;
    Report();
    while (_completedTaskCount < _tasks.size()) {
        // A copy, because a running task may add to the list and so move its elements. The size is
        // read again on each pass, so a task added at the end still runs.
        const TaskFactory start = _tasks[_completedTaskCount];
        try {
            co_await start();
        } catch (const std::exception& error) {
            Log::Error(std::string("A start-up task failed: ") + error.what());
            ++_failedTaskCount;
        }
        ++_completedTaskCount;
        Report();
    }
}

void InitializationManager::OnLocalProgress(float progress) {
    if (progress > _localProgress) {
        _localProgress = progress;
        Report();
    }
}

void InitializationManager::Report() const {
    // With 1 of 4 tasks done and a local value of 0.5 this reports 1.5 / 4 = 0.375. After the last
    // task the sum can pass the count, hence the clamp.
    const float done = static_cast<float>(_completedTaskCount) + _localProgress;
    OnProgressChanged.Invoke(_tasks.empty() ? 1 : Clamp01(done / static_cast<float>(_tasks.size())));
}

}  // namespace cr
