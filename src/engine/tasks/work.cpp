/*
 * Moves work from running to one final status and tells its waiters. Success and failure wake them
 * at once, while a stop leaves that to the scheduler. The first ending wins, and later calls
 * change nothing.
 */
#include "engine/tasks/work.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/frame/engine.h"
#include "engine/tasks/scheduler.h"

namespace cr {

void Work::Stop() {
    if (IsFinished()) {
        return;
    }
    // OnStopped may release the last other reference to this work.
    const auto self = shared_from_this();
    // Set before OnStopped, so that a second Stop from a destructor it triggers returns early.
    _status = TaskStatus::Stopped;
    OnStopped();
    // Stops happen in destructors and in the middle of other objects' changes, where no waiter should run.
    if (!_waiters.empty() && Engine::Exists()) {
        Engine::Current().GetScheduler().SettleLater(self);
    }
}

void Work::Succeed() {
    if (!IsFinished()) {
        _status = TaskStatus::Succeeded;
        WakeWaiters();
    }
}

void Work::Fail(std::exception_ptr error) {
    if (IsFinished()) {
        return;
    }
    _status = TaskStatus::Failed;
    _error = std::move(error);
    // Queued before the waiters wake, which gives them the chance to observe the error before it
    // is logged.
    Engine::Current().GetScheduler().SettleLater(shared_from_this());
    WakeWaiters();
}

void Work::RethrowFailure() {
    if (_error) {
        _isErrorObserved = true;
        std::rethrow_exception(_error);
    }
}

void Work::WakeWaiters() {
    // Waiters are held weakly, so one that has died is skipped.
    for (const auto& weak : std::exchange(_waiters, {})) {
        if (const auto waiter = weak.lock()) {
            waiter->Wake();
        }
    }
}

void Work::LogUnobservedFailure() {
    if (!_isErrorObserved) {
        // Stopped work carries no error, so nothing is thrown for it. The owner is passed on only
        // while its id is alive, as the pointer may dangle.
        Guarded(_ownerId.IsAlive() ? _owner : nullptr, [this] { RethrowFailure(); });
    }
}

}  // namespace cr
