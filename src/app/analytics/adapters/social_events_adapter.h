#pragma once

#include "app/analytics/i_analytics_adapter.h"

namespace cr {

// Takes events meant for the social network's app-events service. No event of the game goes there yet, and nothing
// starts it, so it stays bound and idle.
class SocialEventsAdapter : public Object, public IAnalyticsAdapter {
public:
    bool IsInitialized() const override;
    void ReportEvent(const std::string& name, const Json::Members& parameters) override;
    // Ends once the service says that it is ready.
    Task<> Initialize();
};

}  // namespace cr
