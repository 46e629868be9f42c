/*
 * Awaits one identity request with the default options; a failure is logged and the task then ends
 * normally rather than by throwing.
 */
#include "app/online/application_identity_manager.h"

#include "engine/core/log.h"

namespace cr {

Task<> ApplicationIdentityManager::Initialize(ProgressSink /*progress*/) {
    const OperationResult<std::string> result = co_await _identity.RequestAsync();
    if (!result.IsSuccess()) {
        Log::Error("Something went wrong : " + result.Message());
        co_return;
    }
    _userId = result.Result();
    Log::Info("Application Id : " + _userId);
}

}  // namespace cr
