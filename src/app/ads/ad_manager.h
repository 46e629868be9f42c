#pragma once

#include "app/ads/i_ad_manager.h"
#include "engine/services/injected.h"

namespace cr {

class IAdAdapter;
class IAnalyticsManager;
class IInternetConnectionManager;

// Shows rewarded ads for the features and reports the course of each: whether one was available, its start, and how
// it ended ("watched", "clicked", "cancelled" or "failed").
class AdManager : public Object, public IAdManager {
public:
    void OnInjected() override;

    bool IsRewardedReady() const override;
    bool IsShowing() const override;
    void ShowRewarded(const std::string& placement, Callback successCallback, Callback skippedCallback,
                      Callback failedCallback) override;

private:
    void ReportWatch(const std::string& placement, const std::string& result) const;

    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IInternetConnectionManager> _internetConnectionManager;
    Injected<IAdAdapter> _adapter;
};

}  // namespace cr
