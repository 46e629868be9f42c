#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/net/http_request.h"
#include "engine/tasks/task.h"

namespace cr {

// Fetches an address through the game's host. A request that fails is a response like any other; only a malformed
// address fails the task. Stopping the task abandons the request.
Task<HttpResponse> HttpGet(std::string url, Duration timeout = {});

}  // namespace cr
