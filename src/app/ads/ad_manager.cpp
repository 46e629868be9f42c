/*
 * Stands between the features and the ad adapter: passes the adapter's events on, and reports the
 * steps of a show to analytics together with the state of the connection. A show first reports
 * whether an ad was ready and stops there if none was; otherwise the start is reported and the
 * adapter gets three wrapped callbacks, each of which reports the result before it calls the
 * feature's own.
 */
#include "app/ads/ad_manager.h"

#include "app/ads/i_ad_adapter.h"
#include "app/analytics/i_analytics_manager.h"
#include "app/online/i_internet_connection_manager.h"

namespace cr {
namespace {

constexpr const char* AdType = "rewarded";

}  // namespace

void AdManager::OnInjected() {
    _adapter->RewardedStateChanged.AddListener(this, [this] { RewardedStateChanged.Invoke(); });
    _adapter->RewardedAdShown.AddListener(this, [this] { RewardedAdShown.Invoke(); });
}

bool AdManager::IsRewardedReady() const {
    return _adapter->IsInitialized() && _adapter->IsRewardedReady();
}

bool AdManager::IsShowing() const {
    return _adapter->IsInitialized() && _adapter->IsShowing();
}

void AdManager::ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                             Callback failedCallback) {
    // Read once, so that the report and the decision below agree.
    const bool isReady = _adapter->IsRewardedReady();
    _analyticsManager->ReportVideoAdsAvailable(AdType, placement, isReady ? "success" : "not_available",
                                               _internetConnectionManager->IsConnected());
    if (!isReady) {
        return;
    }
    _analyticsManager->ReportVideoAdsStarted(AdType, placement, "start", _internetConnectionManager->IsConnected());
    // The lambdas hold copies of the placement and the callbacks, as they run after this method
    // has returned.
    _adapter->ShowRewarded(
        [this, placement, successCallback] {
            // The tap is read only now, when the ad has ended; an ad that was tapped but not
            // watched to its reward is reported as cancelled.
            ReportWatch(placement, _adapter->IsClickedLastAd() ? "clicked" : "watched");
            if (successCallback) {
                successCallback();
            }
        },
        [this, placement, skippedCallback] {
            ReportWatch(placement, "cancelled");
            if (skippedCallback) {
                skippedCallback();
            }
        },
        [this, placement, failedCallback] {
            ReportWatch(placement, "failed");
            if (failedCallback) {
                failedCallback();
            }
        });
}

void AdManager::ReportWatch(const std::string& placement, const std::string& result) const {
    _analyticsManager->ReportVideoAdsWatch(AdType, placement, result, _internetConnectionManager->IsConnected());
}

}  // namespace cr
