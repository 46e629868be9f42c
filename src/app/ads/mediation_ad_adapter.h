#pragma once

#include "app/ads/i_ad_adapter.h"
#include "app/ads/local/ad_records.h"
#include "app/analytics/ad_info.h"
#include "app/startup/i_initializable.h"

namespace cr {

class IAnalyticsManager;
class IApplicationIdentityManager;
class IConfigProvider;
class MediationAdConfig;

// Drives the ad mediation service's one rewarded ad unit: loads an ad in advance, again after every show, and after a
// failed load waits 2, 4, 8 up to 64 seconds before it tries again, for as long as it takes. What an ad earns goes to
// the attribution through the analytics.
class MediationAdAdapter : public Object, public IAdAdapter, public IInitializableSync {
public:
    bool IsInitialized() const override { return _isInitialized; }
    bool IsClickedLastAd() const override { return _isClickedLastAd; }
    bool IsShowing() const override { return _isShowing; }
    bool IsRewardedReady() const override;
    void ShowRewarded(Callback success, Callback cancel, Callback fail) override;

    // Returns at once; the service says later that it is ready.
    void Initialize() override;

    // The service's debugger screens, for the cheat panel.
    void ShowMediationDebugger();
    void ShowAdContentDebugger();

private:
    void LoadRewarded();
    Task<> LoadRewardedAfter(double seconds);
    void HandleSdkInitialized();
    void HandleRewardedLoaded();
    void HandleRewardedLoadFailed(const std::string& adUnitId, const AdError& error);
    void HandleRewardedDisplayFailed(const std::string& adUnitId, const AdError& error, const AdInfo& adInfo);
    void HandleRewardedClicked() { _isClickedLastAd = true; }
    void HandleRewardedHidden();
    void HandleRewardedReceivedReward() { _isWatched = true; }
    void HandleRewardedRevenuePaid(const std::string& adUnitId, const AdInfo& adInfo);
    struct ShowCallbacks {
        Callback Success;
        Callback Cancel;
        Callback Fail;
    };
    // The shown ad has gone: the next one loads, and the callbacks are handed back, emptied before any is called so
    // that one may show the next ad.
    ShowCallbacks EndShowing();

    bool _isInitialized = false;
    bool _isClickedLastAd = false;
    bool _isShowing = false;
    Injected<IConfigProvider> _configProvider;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IApplicationIdentityManager> _applicationIdentityManager;
    const MediationAdConfig* _config = nullptr;
    int32_t _retryAttempt = 0;
    bool _isWatched = false;
    Callback _successCallback;
    Callback _cancelCallback;
    Callback _failCallback;
};

}  // namespace cr
