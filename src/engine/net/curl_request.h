#pragma once

#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/net/http_request.h"

namespace cr {

// A real GET, for hosts to hand out. Only http and https addresses are accepted; blanks in them are escaped.
std::unique_ptr<HttpRequest> StartCurlGet(const std::string& url, Duration timeout);

}  // namespace cr
