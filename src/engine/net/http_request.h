#pragma once

#include <optional>
#include <string>

namespace cr {

enum class HttpResult {
    Success,
    ConnectionError,     // no answer: no route, no such name, or the time ran out
    ProtocolError,       // an answer with a status of 400 or more
    DataProcessingError  // an answer that could not be decoded, or was too long
};

struct HttpResponse {
    HttpResult Result = HttpResult::ConnectionError;
    int Status = 0;
    std::string Body;
    std::string Error;  // empty on success
    bool IsTimedOut = false;

    bool IsSuccess() const { return Result == HttpResult::Success; }
};

// A request under way. Destroying it abandons the request. Game code awaits HttpGet (engine/net/http.h) instead.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    // Does the work that is due without blocking, and gives the response once the request has ended.
    virtual std::optional<HttpResponse> Poll() = 0;
};

}  // namespace cr
