/*
 * Runs a limited number of attempts in turn and returns the first success, or one failure that
 * lists the reason of each. Attempt turns the provider's callbacks into a result that can be
 * awaited.
 */
#include "app/online/application_identity.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"

namespace cr {

// The arguments are taken by value because references could dangle once the coroutine is
// suspended.
Task<OperationResult<std::string>> ApplicationIdentity::Request(Provider provider, Options options) {
    const int attempts = 1 + std::max(options.RetryAttempts, 0);
    std::string report;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        OperationResult<std::string> result = co_await Attempt(provider, options.Timeout, options.Token);
        if (result.IsSuccess()) {
            co_return result;
        }
        report += Format("\n({0}) {1}", attempt, result.Message());
        // No pause follows the last attempt, so by default the longest wait is about 5 + 5 + 5 =
        // 15 seconds.
        if (attempt < attempts) {
            co_await DelayUnscaled(options.RetryInterval.TotalSeconds());
        }
    }
    const std::string message =
        Format("Failed to request application identity after {0} attempts:\n{1}", attempts, report);
    Log::Warning("[ApplicationIdentity]: " + message);
    co_return OperationResult<std::string>::Failed(message);
}

Task<OperationResult<std::string>> ApplicationIdentity::Attempt(Provider provider, Duration timeout,
                                                                CancellationToken token) {
    // Shared with both callbacks, so a provider that answers after the time-out still has a place
    // to write, though this coroutine is gone.
    auto answer = std::make_shared<std::optional<OperationResult<std::string>>>();
    provider(
        {.onSuccess = [answer](const std::string& id) { answer->emplace(OperationResult<std::string>::Succeeded(id)); },
         .onError =
             [answer](const std::string& message) {
                 answer->emplace(OperationResult<std::string>::Failed(message.empty() ? "Null" : message));
             }});
    const auto [timedOut, cancelled] =
        co_await Tasks::WaitWhileOrTimeout([answer] { return !answer->has_value(); }, timeout, token);
    if (timedOut) {
        co_return OperationResult<std::string>::Failed(Format("Timeout ({0}s)", timeout.TotalSeconds()));
    }
    if (cancelled) {
        co_return OperationResult<std::string>::Failed("Operation cancelled");
    }
    // Neither timed out nor cancelled, so the wait ended because the optional holds a value.
    co_return **answer;
}

}  // namespace cr
