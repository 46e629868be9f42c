/*
 * Two forms of one retry loop: a coroutine that is suspended while a request runs, and a blocking
 * one that polls the host's request itself.
 */
#include "app/sheets/web_service.h"

#include <thread>

#include "engine/frame/engine.h"
#include "engine/host/host.h"
#include "engine/net/http.h"

namespace cr {

// The address is taken by value so that the coroutine keeps its own copy while suspended, whatever
// becomes of the caller's string.
Task<std::optional<std::string>> WebService::Get(std::string url, int loop) {
    for (int attempt = 0; attempt < loop; ++attempt) {
        HttpResponse response = co_await HttpGet(url);
        if (response.IsSuccess()) {
            co_return std::move(response.Body);
        }
    }
    co_return std::nullopt;
}

std::optional<std::string> WebService::GetSync(const std::string& url, int loop) {
    for (int attempt = 0; attempt < loop; ++attempt) {
        const std::unique_ptr<HttpRequest> request = Engine::Current().GetHost().StartHttpGet(url, {});
        std::optional<HttpResponse> response;
        // Poll gives an empty optional until the request has finished; the short sleep keeps the
        // wait from spinning.
        while (!(response = request->Poll())) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (response->IsSuccess()) {
            return std::move(response->Body);
        }
    }
    return std::nullopt;
}

}  // namespace cr
