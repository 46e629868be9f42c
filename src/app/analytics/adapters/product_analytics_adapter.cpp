/*
 * Owns a LocalProductAnalytics instance and feeds it events, sessions and logged errors.
 * Initialize creates and activates it; its Activated signal runs HandleActivated, which lets
 * events through at once and, a frame later, resumes the session and may start listening to the
 * log. Pause and unpause need only the instance, not _isInitialized.
 */
#include "app/analytics/adapters/product_analytics_adapter.h"

#include <algorithm>

#include "app/analytics/adapters/product_analytics_config.h"
#include "app/analytics/local/local_product_analytics.h"
#include "app/configs/i_config_provider.h"
#include "app/online/i_application_identity_manager.h"

namespace cr {

// Both are defined here because the header only declares LocalProductAnalytics, and unique_ptr
// needs the full type to delete it.
ProductAnalyticsAdapter::ProductAnalyticsAdapter() = default;
ProductAnalyticsAdapter::~ProductAnalyticsAdapter() = default;

void ProductAnalyticsAdapter::Initialize() {
    _config = &_configProvider->Get<ProductAnalyticsConfig>();
    _instance = std::make_unique<LocalProductAnalytics>();
    // Subscribed before Activate, so the signal is not missed even if it comes during that call.
    _instance->Activated.AddListener(this, &ProductAnalyticsAdapter::HandleActivated);
    _instance->Activate({.ApiKey = _config->ApiKey,
                         .SessionTimeout = _config->SessionTimeoutSec,
                         .Logs = _config->Logs,
                         .StatisticsSending = _config->StatisticsSending,
                         .LocationTracking = _config->LocationTracking,
                         .UserProfileId = GetUserId()});
}

std::string ProductAnalyticsAdapter::GetUserId() const {
    return _applicationIdentityManager->UserId();
}

Task<> ProductAnalyticsAdapter::HandleActivated() {
    _isInitialized = true;
    // Lets the Activated call that started this method finish before its listener is removed.
    co_await NextFrame();
    _instance->Activated.RemoveListeners(this);
    _instance->ResumeSession();
    if (_config->ExceptionsReporting) {
        // Declared last in the class, the listener is destroyed before the instance that its
        // lambda uses.
        _logListener = std::make_unique<LogListener>([this](const LogEntry& entry) { HandleLog(entry); });
    }
    Log::Info("Product analytics is initialized");
}

void ProductAnalyticsAdapter::ReportEvent(const std::string& name, const Json::Members& parameters) {
    if (!_isInitialized) {
        return;
    }
    _instance->ReportEvent(name, parameters);
    // The whole name must match: "level_start" empties the buffer, "stage_start" does not.
    if (std::ranges::find(EventsWithForceSending, name) != EventsWithForceSending.end()) {
        _instance->SendEventsBuffer();
    }
}

void ProductAnalyticsAdapter::OnPause() {
    if (_instance) {
        _instance->PauseSession();
    }
}

void ProductAnalyticsAdapter::OnUnpause() {
    if (_instance) {
        _instance->ResumeSession();
    }
}

// The engine logs every exception that it catches as an error, with the call stack, so errors are what it forwards.
void ProductAnalyticsAdapter::HandleLog(const LogEntry& entry) {
    if (entry.Level == LogLevel::Error && _isInitialized) {
        _instance->ReportError(entry.Message, entry.Trace);
    }
}

}  // namespace cr
