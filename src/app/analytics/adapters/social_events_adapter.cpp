/*
 * Wraps the shared LocalSocialEvents instance and keeps no state of its own, so readiness is asked
 * of the service each time.
 */
#include "app/analytics/adapters/social_events_adapter.h"

#include "app/analytics/local/local_social_events.h"
#include "engine/core/log.h"

namespace cr {

bool SocialEventsAdapter::IsInitialized() const {
    return LocalSocialEvents::Instance().IsInitialized();
}

void SocialEventsAdapter::ReportEvent(const std::string& name, const Json::Members& parameters) {
    LocalSocialEvents::Instance().LogAppEvent(name, std::nullopt, parameters);
}

Task<> SocialEventsAdapter::Initialize() {
    LocalSocialEvents::Instance().Initialize();
    // The wait has no time limit: while the service is not ready, this task does not end.
    co_await Until([] { return LocalSocialEvents::Instance().IsInitialized(); });
    Log::Info("Social events are initialized");
}

}  // namespace cr
