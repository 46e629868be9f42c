#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task.h"

namespace cr {

// Fetches the text behind an address, trying again at once when a request fails. Only the sheet tooling uses it.
class WebService : public Object {
public:
    // The body of the first request that succeeds; none after `loop` failures, or for a loop below 1. A malformed
    // address fails the task.
    Task<std::optional<std::string>> Get(std::string url, int loop);
    // The same, blocking the calling thread.
    std::optional<std::string> GetSync(const std::string& url, int loop);
};

}  // namespace cr
