#include "app/online/wait_while_or_timeout.h"

#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

Task<bool> WaitWhileOrTimeout(std::function<bool()> condition, Duration timeout) {
    const Host& host = Engine::Current().GetHost();
    const DateTime threshold = host.UtcNow() + timeout;
    while (true) {
        if (host.UtcNow() >= threshold) {
            co_return true;
        }
        if (!condition()) {
            co_return false;
        }
        co_await NextFrame();
    }
}

}  // namespace cr
