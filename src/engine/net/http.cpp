/*
 * Polls a request from the host once a frame until it ends, so even an instant answer arrives a
 * frame later.
 */
#include "engine/net/http.h"

#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

Task<HttpResponse> HttpGet(std::string url, Duration timeout) {
    const std::unique_ptr<HttpRequest> request = Engine::Current().GetHost().StartHttpGet(url, timeout);
    std::optional<HttpResponse> response;
    do {
        co_await NextFrame();
        response = request->Poll();
    } while (!response);
    co_return std::move(*response);
}

}  // namespace cr
