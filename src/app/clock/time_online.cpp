/*
 * Asks a web service for the time and raises one of the two events with the outcome. Update awaits
 * Download, hands the body to Parse, and treats an empty body, an unreadable one and an exception
 * alike, as a failure.
 */
#include "app/clock/time_online.h"

#include "engine/core/format.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/net/http.h"

namespace cr {

DESCRIBE(TimeServicesConfig) {
    FIELD(WorldTimeAddress);
    FIELD(WorldClockAddress);
}

std::vector<TimeConfig> TimeServicesConfig::Services() const {
    // An empty address must give an empty URL and not the bare path, since Download skips the
    // request only for an empty URL.
    const auto url = [](const std::string& address, const char* path) { return address.empty() ? "" : address + path; };
    return {{url(WorldTimeAddress, "/api/timezone/Etc/UTC"), "utc_datetime", "error"},
            {url(WorldClockAddress, "/api/json/utc/now"), "currentDateTime", "error"}};
}

Task<> TimeOnline::Update() {
    std::optional<cr::DateTime> time;
    try {
        const std::string body = co_await Download();
        time = body.empty() ? std::nullopt : Parse(body);
    } catch (const std::exception& error) {
        LogFailure(error, this);
    }
    // A failure keeps the earlier DateTime. The event is raised after the try block, so an
    // exception from a listener is not caught here as a failed download.
    DateTime = time.value_or(DateTime);
    (time ? OnSuccessTimeUpdate : OnFailTimeUpdate).Invoke();
}

Task<std::string> TimeOnline::Download() {
    // RetryCount is 2, so attempts 0, 1 and 2 make up to three requests.
    for (int attempt = 0; !_config.URL.empty() && attempt <= RetryCount; ++attempt) {
        const HttpResponse response = co_await HttpGet(_config.URL, Duration::FromSeconds(TimeoutSeconds));
        if (response.Result != HttpResult::ConnectionError && response.Result != HttpResult::ProtocolError) {
            co_return response.Body;
        }
    }
    co_return std::string();
}

std::optional<DateTime> TimeOnline::Parse(const std::string& body) const try {
    const Json json = Json::Parse(body);
    if (json.IsNull()) {
        Log::Error("TimeOnline: Result parse is null! String result: " + body);
        return std::nullopt;
    }
    if (const Json* error = json.Find(_config.FieldError); error && !error->IsNull() && !error->AsString().empty()) {
        Log::Error("TimeOnline: Error download:" + error->AsString());
        return std::nullopt;
    }
    // Text that is no date makes value() throw, which the handler below turns into an empty
    // result.
    return cr::DateTime::Parse(json.At(_config.FieldDateTime).AsString()).value().ToUniversalTime();
} catch (const std::exception&) {
    Log::Error(Format("TimeOnline: Format Exception Parse Date. String data: {0} and string for parse {1}", body,
                      _config.FieldDateTime));
    return std::nullopt;
}

}  // namespace cr
