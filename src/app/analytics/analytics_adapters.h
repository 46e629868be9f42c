#pragma once

#include "app/analytics/ad_info.h"
#include "app/analytics/i_analytics_adapter.h"
#include "app/startup/i_initializable.h"

namespace cr {

// Takes every event of the game. Those that come before its start-up task are dropped.
class ProductAnalyticsAdapter : public Object, public IAnalyticsAdapter, public IInitializableSync {
public:
    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    void ReportEvent(const std::string& name, const Json::Members& parameters) override;

private:
    bool _isInitialized = false;
};

// Takes what ads earn, and events with every value as text.
class AttributionAdapter : public Object, public IAnalyticsAdapter {
public:
    bool IsInitialized() const override { return true; }
    void ReportEvent(const std::string& name, const Json::Members& parameters) override;
    // A negative revenue means an unknown one, and is not sent.
    static void SendAdRevenue(const AdInfo& adInfo);
};

// Takes events meant for a social network.
class SocialEventsAdapter : public Object, public IAnalyticsAdapter {
public:
    bool IsInitialized() const override { return true; }
    void ReportEvent(const std::string& name, const Json::Members& parameters) override;
};

}  // namespace cr
