#pragma once

#include "app/ads/i_ad_manager.h"
#include "app/ads/local/rewarded_ad_card.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/scene_graph.h"
#include "engine/services/injected.h"

namespace cr {

// A test of windows that offer rewarded ads, which come from the game's own ad service: an ad is ready some frames
// after the start and after each show, its card lasts five seconds, and its callbacks come on later frames.
template <class Base>
class WithRewardedAds : public Base {
protected:
    using Base::Base;

    static constexpr double AdSeconds = 5;

    static IAdManager& Ads() { return Service<IAdManager>(); }
    void PlayUntilAdReady() {
        for (int frame = 0; frame < 10 && !Ads().IsRewardedReady(); ++frame) {
            this->Play(1);
        }
        ASSERT_TRUE(Ads().IsRewardedReady());
    }
    static RewardedAdCard* Card() { return Scenes().FindComponent<RewardedAdCard>(); }
    // The player closes the card before its reward; its callback comes on the frames after.
    void SkipAd() {
        this->Play(2);
        ASSERT_NE(Card(), nullptr);
        Card()->GetObject().Find("skipButton")->template GetComponent<Button>()->Clicked.Invoke();
        this->Play(2);
    }
};

}  // namespace cr
