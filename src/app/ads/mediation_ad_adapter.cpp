/*
 * Turns the ad service's events into the outcome of one show at a time. Initialize subscribes and
 * starts the service, whose first answer triggers the first load. ShowRewarded stores the
 * callbacks and marks the ad as showing; the reward event sets _isWatched, and the hidden event
 * then picks success or cancel by that flag, while a display failure calls fail. Both endings go
 * through EndShowing, which also requests the next ad.
 */
#include "app/ads/mediation_ad_adapter.h"

#include <algorithm>
#include <cmath>

#include "app/ads/local/local_ad_mediation.h"
#include "app/ads/mediation_ad_config.h"
#include "app/analytics/i_analytics_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/online/i_application_identity_manager.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/host/host.h"

namespace cr {

void MediationAdAdapter::Initialize() {
    _config = &_configProvider->Get<MediationAdConfig>();
    LocalAdMediation& service = LocalAdMediation::Instance();
    // Subscribed before the service starts, so that no answer is missed.
    service.SdkInitialized.AddListener(this, &MediationAdAdapter::HandleSdkInitialized);
    service.RewardedAdLoaded.AddListener(this, &MediationAdAdapter::HandleRewardedLoaded);
    service.RewardedAdLoadFailed.AddListener(this, &MediationAdAdapter::HandleRewardedLoadFailed);
    service.RewardedAdDisplayFailed.AddListener(this, &MediationAdAdapter::HandleRewardedDisplayFailed);
    service.RewardedAdClicked.AddListener(this, &MediationAdAdapter::HandleRewardedClicked);
    service.RewardedAdHidden.AddListener(this, &MediationAdAdapter::HandleRewardedHidden);
    service.RewardedAdReceivedReward.AddListener(this, &MediationAdAdapter::HandleRewardedReceivedReward);
    service.RewardedAdRevenuePaid.AddListener(this, &MediationAdAdapter::HandleRewardedRevenuePaid);
    service.SetUserId(_applicationIdentityManager->UserId());
    service.SetAdContentDebuggerEnabled(Engine::Current().GetHost().IsDebugBuild());
    service.Initialize();
}

bool MediationAdAdapter::IsRewardedReady() const {
    // _isInitialized comes first: it is set only after Initialize has filled _config, which is
    // null until then.
    return _isInitialized && LocalAdMediation::Instance().IsRewardedAdReady(_config->RewardedIdentifier) && !_isShowing;
}

void MediationAdAdapter::ShowRewarded(Callback success, Callback cancel, Callback fail) {
    _isWatched = false;
    _isClickedLastAd = false;
    _isShowing = true;
    _successCallback = std::move(success);
    _cancelCallback = std::move(cancel);
    _failCallback = std::move(fail);
    // Raised with _isShowing already true, so listeners that ask IsRewardedReady get false.
    RewardedStateChanged.Invoke();
    LocalAdMediation::Instance().ShowRewardedAd(_config->RewardedIdentifier);
}

void MediationAdAdapter::ShowMediationDebugger() {
    LocalAdMediation::Instance().ShowMediationDebugger();
}

void MediationAdAdapter::ShowAdContentDebugger() {
    LocalAdMediation::Instance().ShowAdContentDebugger();
}

void MediationAdAdapter::LoadRewarded() {
    LocalAdMediation::Instance().LoadRewardedAd(_config->RewardedIdentifier);
}

Task<> MediationAdAdapter::LoadRewardedAfter(double seconds) {
    co_await DelayUnscaled(seconds);
    LoadRewarded();
}

void MediationAdAdapter::HandleSdkInitialized() {
    Log::Info("The ad mediation service is initialized");
    _isInitialized = true;
    LocalAdMediation::Instance().SdkInitialized.RemoveListeners(this);
    LoadRewarded();
}

void MediationAdAdapter::HandleRewardedLoaded() {
    Log::Info("Rewarded ad loaded");
    _retryAttempt = 0;
    RewardedStateChanged.Invoke();
}

void MediationAdAdapter::HandleRewardedLoadFailed(const std::string& /*adUnitId*/, const AdError& error) {
    Log::Error(Format("Rewarded ad load failed. Info:\n{0}", Json(error.ToString()).Dump()));
    ++_retryAttempt;
    // The attempt is already counted, so the first failure waits 2^1 = 2 seconds and the sixth 64;
    // the cap keeps the seventh at 64 instead of 128.
    LoadRewardedAfter(std::pow(2.0, std::min(6, _retryAttempt)));
}

void MediationAdAdapter::HandleRewardedDisplayFailed(const std::string& /*adUnitId*/, const AdError& error,
                                                     const AdInfo& /*adInfo*/) {
    Log::Error(Format("Rewarded ad display failed. Info:\n{0}", Json(error.ToString()).Dump()));
    const ShowCallbacks callbacks = EndShowing();
    if (callbacks.Fail) {
        callbacks.Fail();
    }
}

void MediationAdAdapter::HandleRewardedHidden() {
    const ShowCallbacks callbacks = EndShowing();
    // Tested before a callback runs, because a callback may start the next show, which resets the
    // flag.
    if (!_isWatched) {
        if (callbacks.Cancel) {
            callbacks.Cancel();
        }
        return;
    }
    if (callbacks.Success) {
        callbacks.Success();
    }
    RewardedAdShown.Invoke();
}

// The service raises this as the ad appears, so the revenue of an ad that is skipped later is sent
// too.
void MediationAdAdapter::HandleRewardedRevenuePaid(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    _analyticsManager->SendAdRevenue(adInfo);
}

MediationAdAdapter::ShowCallbacks MediationAdAdapter::EndShowing() {
    _isShowing = false;
    LoadRewarded();
    // A std::function that was only moved from may still hold its target; exchanging it for an
    // empty one makes sure that no callback is left to be called for a later ad.
    return {std::exchange(_successCallback, {}), std::exchange(_cancelCallback, {}), std::exchange(_failCallback, {})};
}

}  // namespace cr
