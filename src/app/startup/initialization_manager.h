#pragma once

#include <utility>
#include <vector>

#include "app/startup/i_initialization_manager.h"

namespace cr {

class InitializationManager : public Object, public IInitializationManager {
public:
    void Initialize() override;
    void AddTask(TaskFactory task) override { _tasks.push_back(std::move(task)); }
    void InsertTask(int index, TaskFactory task) override;
    Task<> Execute() override;
    int TakeFailedCount() override { return std::exchange(_failedTaskCount, 0); }

private:
    void OnLocalProgress(float progress);
    void Report() const;

    std::vector<TaskFactory> _tasks;
    size_t _completedTaskCount = 0;
    int _failedTaskCount = 0;
    // The highest value that any task of the run has reported, so the bar runs up to one task ahead.
    float _localProgress = 0;
};

}  // namespace cr
