#pragma once

#include "app/analytics/ad_info.h"
#include "app/analytics/i_analytics_adapter.h"
#include "app/startup/i_initializable.h"

namespace cr {

class AttributionCallbackListener;
class AttributionConfig;
class IApplicationIdentityManager;
class IConfigProvider;

// Takes what ads earn to the install-attribution service, and events with every value as text. It passes its calls on
// whatever its state: the service decides.
class AttributionAdapter : public Object, public IAnalyticsAdapter, public IInitializableSync {
public:
    // The name by which the attribution service knows the game's ad mediation.
    static constexpr const char* MediationNetwork = "local_mediation";

    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    void ReportEvent(const std::string& name, const Json::Members& parameters) override;
    // A negative revenue means an unknown one, and is not sent.
    static void SendAdRevenue(const AdInfo& adInfo);

private:
    Injected<IConfigProvider> _configProvider;
    Injected<AttributionCallbackListener> _attributionCallbackListener;
    Injected<IApplicationIdentityManager> _applicationIdentityManager;
    bool _isInitialized = false;
    const AttributionConfig* _config = nullptr;
};

}  // namespace cr
