#pragma once

#include <functional>
#include <string>

#include "app/online/app_id_provider.h"
#include "app/online/operation_result.h"
#include "app/online/wait_while_or_timeout.h"
#include "engine/tasks/task.h"

namespace cr {

// Asks the install-scoped identifier provider for this install's identifier, with time-outs and retries, so that a
// provider that never answers costs a bounded wait.
class ApplicationIdentity {
public:
    static constexpr const char* Version = "v.1.5.1";

    struct Options {
        Duration Timeout = Duration::FromSeconds(5);  // of each attempt
        CancellationToken Token;                      // ends the attempts as cancelled
        Duration RetryInterval = Duration::FromSeconds(5);
        // Attempts after the first; a negative count is none.
        int RetryAttempts = 1;
    };
    // Starts one request of the provider, which answers through the callback.
    using Provider = std::function<void(const AppIdProviderCallback&)>;

    explicit ApplicationIdentity(Provider provider = &AppIdProvider::GetAppId) : _provider(std::move(provider)) {}

    // The identifier, or the reasons of every failed attempt.
    Task<OperationResult<std::string>> RequestAsync() const { return RequestAsync(Options{}); }
    Task<OperationResult<std::string>> RequestAsync(Options options) const { return Request(_provider, options); }

private:
    static Task<OperationResult<std::string>> Request(Provider provider, Options options);
    static Task<OperationResult<std::string>> Attempt(Provider provider, Duration timeout, CancellationToken token);

    Provider _provider;
};

}  // namespace cr
