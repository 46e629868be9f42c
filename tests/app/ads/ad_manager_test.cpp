/*
 * Plays rewarded ads from load to callback and checks three things: the callbacks, the card on the
 * screen and the events in the analytics journal. A test waits for an ad with PlayUntilReady,
 * starts it with Show, and presses the card's buttons or lets time pass. Show's callbacks append
 * words to one string, so a single comparison covers both which of them ran and in what order. The
 * last fixture reuses all this with an ad unit that can't load.
 */
#include <sstream>

#include "app/ads/i_ad_manager.h"
#include "app/ads/local/ad_debugger_panel.h"
#include "app/ads/local/rewarded_ad_card.h"
#include "app/ads/mediation_ad_adapter.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/host/files.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"

namespace cr {
namespace {

// The game's ad service with an ad of a second, and the journal of what the analytics heard of it.
class AdManagerTest : public GameTest {
protected:
    // The identifier is spliced into the config, so a derived fixture can pass an empty one to
    // make loading fail.
    explicit AdManagerTest(std::string identifier = "test_unit")
        : GameTest({{"configs/ads.jsonc", R"({ "$assets": {
            "mediation": { "$type": "MediationAdConfig", "RewardedIdentifier": ")" +
                                              identifier + R"(" },
            "house_ads": { "$type": "LocalAdMediationConfig", "Card": "@ui/ads/rewarded_card", "Duration": 1,
              "MediationDebugger": "@ui/ads/mediation_debugger",
              "AdContentDebugger": "@ui/ads/ad_content_debugger" } } })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        Service<IUIManager>().OnActivate();
    }

    static IAdManager& Ads() { return Service<IAdManager>(); }
    // Gives loading ten frames at most. A failed ASSERT here leaves only this helper, and the test
    // that called it goes on.
    void PlayUntilReady() {
        for (int frame = 0; frame < 10 && !Ads().IsRewardedReady(); ++frame) {
            Play(1);
        }
        ASSERT_TRUE(Ads().IsRewardedReady());
    }
    // Shows an ad whose callbacks and RewardedAdShown write to _calls.
    void Show() {
        Ads().ShowRewarded(
            "test", [this] { _calls += "success "; }, [this] { _calls += "skipped "; },
            [this] { _calls += "failed "; });
    }
    static RewardedAdCard* Card() { return Scenes().FindComponent<RewardedAdCard>(); }
    // Needs a card on the screen, so play at least a frame between Show and this.
    static void Press(std::string_view button) {
        Card()->GetObject().Find(button)->GetComponent<Button>()->Clicked.Invoke();
    }
    // The journal's ad events, as "event result" or "ad_revenue revenue".
    std::vector<std::string> AdReports() const {
        std::vector<std::string> reports;
        // A journal that doesn't exist yet reads as no events.
        std::istringstream journal(ReadFile(_host.DataFolder() / "analytics.jsonl").value_or(""));
        for (std::string line; std::getline(journal, line);) {
            const Json entry = Json::Parse(line);
            const std::string& event = entry.At("event").AsString();
            const Json& parameters = entry.At("parameters");
            if (event.starts_with("video_ads")) {
                EXPECT_EQ(parameters.At("placement").AsString(), "test");
                reports.push_back(event + " " + parameters.At("result").AsString());
            } else if (event == "ad_revenue") {
                reports.push_back(event + " " + parameters.At("revenue").Dump());
            }
        }
        return reports;
    }

    std::string _calls;
    Object _listener;
};

TEST_F(AdManagerTest, AnAdWatchedToTheEndCallsBackOnLaterFramesAndThenSaysItWasShown) {
    PlayUntilReady();
    Ads().RewardedAdShown.AddListener(&_listener, [this] { _calls += "shown "; });
    int stateChanges = 0;
    Ads().RewardedStateChanged.AddListener(&_listener, [&] { ++stateChanges; });
    Show();
    EXPECT_TRUE(Ads().IsShowing());
    EXPECT_FALSE(Ads().IsRewardedReady());
    // The show has begun, but the card opens only with the next frame.
    EXPECT_EQ(Card(), nullptr);
    Play(1);
    ASSERT_NE(Card(), nullptr);
    // A click on the ad doesn't end it; it only turns the watch result into "clicked".
    Press("actionButton");
    // The ad lasts 1 s: at 0.9 s the countdown still rounds up to 1 and nothing has been called,
    // and 0.2 s more takes it past the end.
    PlaySeconds(0.9);
    EXPECT_EQ(_calls, "");
    EXPECT_EQ(Card()->GetObject().Find("countdown")->GetComponent<Label>()->Text(), "Reward in 1 s");
    PlaySeconds(0.2);
    EXPECT_EQ(_calls, "success shown ");
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FALSE(Ads().IsShowing());
    PlayUntilReady();
    EXPECT_EQ(stateChanges, 2);  // showing, then the next ad loaded
    // Availability is reported for a show and not for a load, so the second ad, though ready, adds
    // no event.
    EXPECT_THAT(AdReports(), testing::ElementsAre("video_ads_available success", "video_ads_started start",
                                                  "ad_revenue 0.0", "video_ads_watch clicked"));
}

TEST_F(AdManagerTest, ASkippedAdAndAFailedShowCallOnlyTheirOwnCallbacks) {
    PlayUntilReady();
    Ads().RewardedAdShown.AddListener(&_listener, [this] { _calls += "shown "; });
    Show();
    Play(2);
    Press("skipButton");
    Play(2);
    // RewardedAdShown would have added "shown ", so this also proves that a skipped ad doesn't
    // raise it.
    EXPECT_EQ(_calls, "skipped ");

    PlayUntilReady();
    // The ad is loaded before the UI root goes, so what fails is the display and not the load.
    Service<IUIManager>().Root()->Destroy();
    Play(1);
    Show();
    Play(2);
    EXPECT_EQ(_calls, "skipped failed ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Rewarded ad display failed. Info:\n\"")));
    EXPECT_FALSE(Ads().IsShowing());
    Play(2);
    EXPECT_TRUE(Ads().IsRewardedReady());
    // The failed show has a start but no ad_revenue, unlike the skipped one.
    EXPECT_THAT(AdReports(),
                testing::ElementsAre("video_ads_available success", "video_ads_started start", "ad_revenue 0.0",
                                     "video_ads_watch cancelled", "video_ads_available success",
                                     "video_ads_started start", "video_ads_watch failed"));
}

TEST_F(AdManagerTest, TheDebuggerScreensShowWhatTheServiceKnows) {
    PlayUntilReady();
    Service<MediationAdAdapter>().ShowMediationDebugger();
    const auto* panel = Scenes().FindComponent<AdDebuggerPanel>();
    ASSERT_NE(panel, nullptr);
    const std::string values = panel->GetObject().Find("values")->GetComponent<Label>()->Text();
    EXPECT_THAT(panel->GetObject().Find("names")->GetComponent<Label>()->Text(), testing::HasSubstr("Unit test_unit"));
    // The ad was loaded before the panel opened, so the last value is its state.
    EXPECT_THAT(values, testing::EndsWith("ready"));
    panel->GetObject().Find("closeButton")->GetComponent<Button>()->Clicked.Invoke();
    Play(1);
    EXPECT_EQ(Scenes().FindComponent<AdDebuggerPanel>(), nullptr);
}

// An ad unit without an identifier never loads, and the service is asked again after longer and longer waits.
class AdLoadFailureTest : public AdManagerTest {
protected:
    AdLoadFailureTest() : AdManagerTest("") {}
};

TEST_F(AdLoadFailureTest, AFailedLoadIsTriedAgainAfterADoublingWaitAndAShowGetsNoCallback) {
    std::vector<int64_t> failures;
    const LogListener log(
        [&](const LogEntry& entry) {
            if (entry.Message.starts_with("Rewarded ad load failed")) {
                failures.push_back(Time().Frame);
            }
        },
        LogListener::Printing::Muted);
    // The expected waits add up to 190 s, which fits in 200; another 64 s would not, so exactly
    // eight failures are heard.
    PlaySeconds(200);
    TakeErrors();
    std::vector<double> waits;
    for (size_t i = 1; i < failures.size(); ++i) {
        // Frames between two failures times the frame step gives seconds, rounded because a wait
        // ends on a whole frame.
        waits.push_back(std::round(static_cast<double>(failures[i] - failures[i - 1]) * FrameTime::Step));
    }
    // The wait doubles from 2 s and stays at 64 once it gets there.
    EXPECT_THAT(waits, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));

    // With no ad loaded the show ends at once: no callback, not even the failed one, and a single
    // not_available event.
    Show();
    Play(2);
    EXPECT_EQ(_calls, "");
    EXPECT_FALSE(Ads().IsShowing());
    EXPECT_THAT(AdReports(), testing::ElementsAre("video_ads_available not_available"));
}

}  // namespace
}  // namespace cr
