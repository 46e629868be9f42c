#pragma once

#include <memory>
#include <vector>

#include "app/analytics/i_analytics_adapter.h"
#include "app/lifecycle/i_app_event_listener.h"
#include "app/startup/i_initializable.h"
#include "engine/core/log.h"

namespace cr {

class IApplicationIdentityManager;
class IConfigProvider;
class LocalProductAnalytics;
class ProductAnalyticsConfig;

// Takes every event of the game to the product analytics service, with the sessions of pause and resume and, if its
// config asks, the exceptions that the game logs. Events that come before the service is active are dropped.
class ProductAnalyticsAdapter : public Object,
                                public IAnalyticsAdapter,
                                public IInitializableSync,
                                public IAppPauseListener,
                                public IAppUnpauseListener {
public:
    // Sent at once, so that a level's start and end arrive even if the game is killed right after.
    static inline const std::vector<std::string> EventsWithForceSending{"level_start", "level_finish"};

    ProductAnalyticsAdapter();
    ~ProductAnalyticsAdapter() override;

    bool IsInitialized() const override { return _isInitialized; }
    void ReportEvent(const std::string& name, const Json::Members& parameters) override;
    void OnPause() override;
    void OnUnpause() override;

    // Returns at once; the service becomes active on a later frame.
    void Initialize() override;
    std::string GetUserId() const;

private:
    Task<> HandleActivated();
    void HandleLog(const LogEntry& entry);

    bool _isInitialized = false;
    Injected<IConfigProvider> _configProvider;
    Injected<IApplicationIdentityManager> _applicationIdentityManager;
    const ProductAnalyticsConfig* _config = nullptr;
    std::unique_ptr<LocalProductAnalytics> _instance;
    std::unique_ptr<LogListener> _logListener;
};

}  // namespace cr
