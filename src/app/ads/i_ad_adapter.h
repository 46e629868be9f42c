#pragma once

#include <functional>

#include "app/analytics/i_adapter.h"
#include "engine/core/disposable_action.h"

namespace cr {

// The game's side of the rewarded-video service.
class IAdAdapter : public IAdapter {
public:
    using Callback = std::function<void()>;

    // An ad has started to show, or one has loaded: read IsRewardedReady again.
    DisposableAction<> RewardedStateChanged;
    // An ad was watched to its reward; after the success callback.
    DisposableAction<> RewardedAdShown;

    virtual bool IsRewardedReady() const = 0;
    // The ad now or last shown was tapped.
    virtual bool IsClickedLastAd() const = 0;
    virtual bool IsShowing() const = 0;
    // Calls exactly one of the callbacks, each of which may be empty, when the ad ends.
    virtual void ShowRewarded(Callback success, Callback cancel, Callback fail) = 0;
};

}  // namespace cr
