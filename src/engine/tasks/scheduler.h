#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/task.h"

namespace cr {

// Resumes the coroutines that wait on the frame. It also owns every coroutine, so that none outlives the game.
class Scheduler : public Object {
public:
    void Enqueue(detail::Coroutine& waiter, FrameWait& wait);
    // Has the next Settle wake the waiters of stopped work, or log a failure that nobody has looked at by then.
    void SettleLater(std::shared_ptr<Work> work) { _unsettled.push_back(std::move(work)); }

    void ResumeWaiters();
    void Settle();
    void StopAll();

private:
    struct Entry {
        std::shared_ptr<detail::Coroutine> Waiter;
        FrameWait* Wait = nullptr;  // in the waiter's frame, so only valid while that runs
        std::function<bool()> IsOver;
        int64_t Frame = 0;
    };

    static bool IsDue(Entry& entry);

    std::vector<Entry> _waiting;
    std::vector<std::shared_ptr<Work>> _unsettled;
};

}  // namespace cr
