/*
 * Gates events by activation and the statistics setting, then writes them to the analytics
 * journal. Session starts and errors pass through ReportEvent too, so the same gate drops them. A
 * pause only notes the time; the resume decides whether a new session begins.
 */
#include "app/analytics/local/local_product_analytics.h"

#include "app/analytics/local/analytics_journal.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

void LocalProductAnalytics::Activate(Configuration configuration) {
    _configuration = std::move(configuration);
    // Set before Activated is raised, so that a handler can already report events.
    _isActive = true;
    Activated.Invoke();
}

void LocalProductAnalytics::ReportEvent(const std::string& name, const Json::Members& parameters) {
    if (_isActive && _configuration->StatisticsSending) {
        Write(name, parameters);
    }
}

void LocalProductAnalytics::PauseSession() {
    // A second pause without a resume keeps the first time, so the whole absence counts.
    if (_isActive && !_pausedAt) {
        _pausedAt = Engine::Current().GetHost().UtcNow();
    }
}

void LocalProductAnalytics::ResumeSession() {
    if (!_isActive) {
        return;
    }
    const DateTime now = Engine::Current().GetHost().UtcNow();
    const Duration timeout = Duration::FromSeconds(_configuration->SessionTimeout);
    // With a time-out of 300 seconds, a pause of exactly 300 continues the session and one of 301
    // starts the next.
    if (_sessionNumber == 0 || (_pausedAt && now - *_pausedAt > timeout)) {
        ++_sessionNumber;
        ReportEvent("session_start", {{"session", _sessionNumber}});
    }
    _pausedAt.reset();
}

void LocalProductAnalytics::ReportError(const std::string& message, const std::string& stackTrace) {
    ReportEvent("error", {{"message", message}, {"stack_trace", stackTrace}});
}

void LocalProductAnalytics::Write(const std::string& name, const Json::Members& parameters) const {
    AppendToAnalyticsJournal(ServiceName, _configuration->UserProfileId, name, parameters);
    if (_configuration->Logs) {
        Log::Info("Product analytics sent " + name);
    }
}

}  // namespace cr
