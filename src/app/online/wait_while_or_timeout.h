#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/tasks/task.h"

namespace cr {

// Lets whoever started some waiting ask it to give up. A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancellationRequested() const { return _cancelled && *_cancelled; }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<const bool> _cancelled;
};

class CancellationTokenSource {
public:
    CancellationToken Token() const {
        CancellationToken token;
        token._cancelled = _cancelled;
        return token;
    }
    void Cancel() { *_cancelled = true; }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

// Waiting helpers of the outside-service adapters.
class Tasks {
public:
    // A span of time on the device's clock, which runs whether or not the game is paused.
    class Timer {
    public:
        explicit Timer(Duration duration);
        bool IsWorking() const;

    private:
        Duration _duration;
        DateTime _threshold;
    };

    // Waits, a frame at a time, while the condition holds, for at most the time-out. Gives (timed out, cancelled):
    // a token that is cancelled already, or is cancelled on the way, ends it as cancelled; a condition that is false
    // at once ends it without a frame's wait.
    static Task<std::pair<bool, bool>> WaitWhileOrTimeout(std::function<bool()> condition, Duration timeout,
                                                          CancellationToken token = {});
};

}  // namespace cr
