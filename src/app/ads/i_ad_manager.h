#pragma once

#include <functional>
#include <string>

#include "engine/core/disposable_action.h"

namespace cr {

// Rewarded videos.
class IAdManager {
public:
    using Callback = std::function<void()>;

    virtual ~IAdManager() = default;

    virtual bool IsRewardedReady() const = 0;
    virtual bool IsShowing() const = 0;
    // Calls exactly one of the callbacks when the ad ends, or none if no ad is ready. That is seconds later, when the
    // caller may be gone: capture handles, not `this`.
    virtual void ShowRewarded(const std::string& placement, Callback successCallback = {},
                              Callback skippedCallback = {}, Callback failedCallback = {}) = 0;

    // An ad has loaded or has started to show.
    DisposableAction<> RewardedStateChanged;
    // An ad was watched to its reward; after the success callback.
    DisposableAction<> RewardedAdShown;
};

}  // namespace cr
