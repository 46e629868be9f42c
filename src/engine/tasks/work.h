#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/object.h"

namespace cr {

enum class TaskStatus { Running, Succeeded, Failed, Stopped };

// The state behind a task, a routine or a tween: something that runs over time, can be awaited by several waiters,
// and is stopped when its owner ends (Object::Own). Always held by shared_ptr.
class Work : public IDisposable, public std::enable_shared_from_this<Work> {
public:
    TaskStatus Status() const { return _status; }
    bool IsFinished() const { return _status != TaskStatus::Running; }

    // Ends it where it stands. Its waiters go on later in the same frame, with an empty result.
    void Stop();
    void Dispose() override { Stop(); }

    // Ends it and wakes its waiters at once. A failure that nobody awaits is logged.
    void Succeed();
    void Fail(std::exception_ptr error);

    // For awaiters.
    void AddWaiter(std::weak_ptr<Work> waiter) { _waiters.push_back(std::move(waiter)); }
    void RethrowFailure();

protected:
    // Release what the work holds.
    virtual void OnStopped() {}
    // What this work waited for has ended.
    virtual void Wake() {}

    // Named in the log with a failure.
    ObjectId _ownerId;
    const Object* _owner = nullptr;

private:
    friend class Scheduler;

    void WakeWaiters();
    void LogUnobservedFailure();

    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    bool _isErrorObserved = false;
    std::vector<std::weak_ptr<Work>> _waiters;
};

}  // namespace cr
