#pragma once

#include <optional>

#include "engine/content/json.h"
#include "engine/core/date_time.h"
#include "engine/core/disposable_action.h"

namespace cr {

// The product analytics service as it runs on this machine. It needs no account, so it is active as soon as it is
// asked to be; it writes each event to the analytics journal as it comes, so its buffer is always empty; and it keeps
// sessions: the first resume, and a resume after a pause longer than the time-out, start a new one.
class LocalProductAnalytics : public Object {
public:
    static constexpr const char* ServiceName = "product_analytics";

    struct Configuration {
        std::string ApiKey;
        uint32_t SessionTimeout = 300;  // seconds
        bool Logs = false;
        bool StatisticsSending = true;
        bool LocationTracking = false;  // this machine cannot tell where it is
        std::string UserProfileId;
    };

    // Raised by Activate.
    DisposableAction<> Activated;

    void Activate(Configuration configuration);
    // Before activation, or with statistics off, the event is dropped.
    void ReportEvent(const std::string& name, const Json::Members& parameters);
    void SendEventsBuffer() {}
    void PauseSession();
    void ResumeSession();
    void ReportError(const std::string& message, const std::string& stackTrace);

private:
    void Write(const std::string& name, const Json::Members& parameters) const;

    std::optional<Configuration> _configuration;
    bool _isActive = false;
    int _sessionNumber = 0;
    std::optional<DateTime> _pausedAt;
};

}  // namespace cr
