/*
 * Polls a condition once a frame until it turns false, the time runs out or the token is
 * cancelled.
 */
#include "app/online/wait_while_or_timeout.h"

#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

Tasks::Timer::Timer(Duration duration)
    : _duration(duration), _threshold(Engine::Current().GetHost().UtcNow() + duration) {}

bool Tasks::Timer::IsWorking() const {
    return Engine::Current().GetHost().UtcNow() < _threshold;
}

Task<std::pair<bool, bool>> Tasks::WaitWhileOrTimeout(std::function<bool()> condition, Duration timeout,
                                                      CancellationToken token) {
    if (token.IsCancellationRequested()) {
        co_return {false, true};
    }
    const Timer timer(timeout);
    while (true) {
        // The time-out is tested first: a zero time-out ends the wait without asking the
        // condition, and a cancellation in that same frame gives (true, true).
        if (!timer.IsWorking()) {
            co_return {true, token.IsCancellationRequested()};
        }
        if (token.IsCancellationRequested()) {
            co_return {false, true};
        }
        if (!condition()) {
            // Read again, because the condition may itself have cancelled the token.
            co_return {false, token.IsCancellationRequested()};
        }
        co_await NextFrame();
    }
}

}  // namespace cr
