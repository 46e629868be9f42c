/*
 * Keeps the coroutines that wait on a frame condition and resumes those whose condition holds.
 * Work that was stopped or has failed is queued separately, and Settle wakes its waiters and logs
 * what nobody observed.
 */
#include "engine/tasks/scheduler.h"

#include <utility>

#include "engine/frame/engine.h"

namespace cr {

void Scheduler::Enqueue(detail::Coroutine& waiter, FrameWait& wait) {
    _waiting.push_back({std::static_pointer_cast<detail::Coroutine>(waiter.shared_from_this()), &wait,
                        std::move(wait.IsOver), Time().Frame});
}

void Scheduler::ResumeWaiters() {
    // The list is taken out first, because a resumed coroutine may enqueue its next wait while the
    // loop runs.
    for (Entry& entry : std::exchange(_waiting, {})) {
        // The frame of finished work may be gone, and the wait with it.
        if (entry.Waiter->IsFinished()) {
            continue;
        }
        if (IsDue(entry)) {
            entry.Waiter->Resume();
        } else {
            _waiting.push_back(std::move(entry));
        }
    }
    Settle();
}

bool Scheduler::IsDue(Entry& entry) {
    try {
        // The frame is compared first, so a condition is not tested again in the frame that
        // enqueued it.
        return entry.Frame != Time().Frame && entry.IsOver();
    } catch (const std::exception&) {
        // The condition may have stopped its own waiter before throwing, which destroys the frame
        // that Wait points into.
        if (!entry.Waiter->IsFinished()) {
            entry.Wait->Failure = std::current_exception();
        }
        return true;
    }
}

void Scheduler::Settle() {
    // Waking a waiter can stop or fail more work, so this repeats until nothing is added.
    while (!_unsettled.empty()) {
        for (const auto& work : std::exchange(_unsettled, {})) {
            // Waiters go first, as one that rethrows the failure marks it observed and keeps it
            // out of the log.
            work->WakeWaiters();
            work->LogUnobservedFailure();
        }
    }
}

void Scheduler::StopAll() {
    Expire();
    _waiting.clear();
    _unsettled.clear();
}

}  // namespace cr
