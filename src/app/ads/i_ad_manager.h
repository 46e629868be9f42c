#pragma once

#include <functional>
#include <string>

#include "engine/core/disposable_action.h"

namespace cr {

// Rewarded videos, for any feature that offers one for a reward. Placements are in ad_placements.h.
class IAdManager {
public:
    using Callback = std::function<void()>;

    virtual ~IAdManager() = default;

    // False until the ad service is ready. Check it before offering an ad: a show without one calls nothing back.
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsShowing() const = 0;
    // Calls exactly one of the callbacks when the ad ends, or none if no ad is ready. That is seconds later, when the
    // caller may be gone: capture handles, not `this`.
    virtual void ShowRewarded(const std::string& placement, Callback successCallback = {},
                              Callback skippedCallback = {}, Callback failedCallback = {}) = 0;

    // An ad has loaded or has started to show: enable the ad buttons by IsRewardedReady.
    DisposableAction<> RewardedStateChanged;
    // An ad was watched to its reward; after the success callback.
    DisposableAction<> RewardedAdShown;
};

}  // namespace cr
