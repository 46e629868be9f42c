/*
 * Opens the out-of-play window on a fixed absence and checks what it shows, that toasts stay off
 * its parts, and that taking the offer, plainly or through an ad, pays once. The fixture puts the
 * offer on screen before a test body runs, and the helpers look the window up afresh on each call,
 * so they notice when it has closed. Buttons are pressed by invoking their click event and frames
 * are played by hand, so a test decides what happens between two presses. Payment is read from the
 * wallet and not from the labels, and a paid offer leaves no time out of play.
 */
#include "windows/offline/out_of_play_window.h"

#include "app/ads/i_ad_manager.h"
#include "app/ads/local/rewarded_ad_card.h"
#include "app/formatters/currency_formatter.h"
#include "app/formatters/time_formatter.h"
#include "economy/offline/out_of_play_test.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "ui/elements/progress_bar.h"
#include "ui/root/ui_root.h"
#include "ui/toasts/i_system_message_manager.h"

namespace cr {
namespace {

// Three hours away, of which two are paid: 14400 cash and 7200 lead.
class OutOfPlayWindowTest : public OutOfPlayTest {
protected:
    void SetUp() override {
        OutOfPlayTest::SetUp();
        Away(3 * 3600);
        StaffAll();
        // An ad gets up to ten frames to become ready before the popup opens; the loop stops as
        // soon as there is one and cannot hang if none comes.
        for (int frame = 0; frame < 10 && !Service<IAdManager>().IsRewardedReady(); ++frame) {
            Play(1);
        }
        Offline().TryShowPopup();
        Play(30);
    }

    static OutOfPlayWindow* Shown() { return Windows().TryGetWindow<OutOfPlayWindow>(); }
    // Needs the window open and the path present, since both lookups are dereferenced.
    static SceneObject& Part(std::string_view path) { return *Shown()->GetObject().Find(path); }
    static std::string TextOf(std::string_view path) { return Part(path).GetComponent<Label>()->PlainText(); }
    static Button& ButtonOf(std::string_view path) { return *Part(path).GetComponent<Button>(); }
    // Finds the ad card through the scenes and not through the window, so it still works once the
    // window has gone.
    static void PressOnAd(std::string_view button) {
        Scenes().FindComponent<RewardedAdCard>()->GetObject().Find(button)->GetComponent<Button>()->Clicked.Invoke();
    }
    static double Cash() { return Wallet().GetCurrency(Currency("test_cash")); }
};

// Three hours are 10800 s, which the time text shows whole, while the cap of two hours sets the
// pay: 7200 s give 14400 cash and 7200 lead. The bar stands at 1, not 1.5, as the time away is
// past the cap.
TEST_F(OutOfPlayWindowTest, ItShowsTheWholeTimeAwayTheCapInHoursAFullBarAndThePaidAmounts) {
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(TextOf("timeText"), "Away for " + TimeFormatter::ToShortTime(10800.0f));
    EXPECT_EQ(TextOf("maxTimeText"), "up to 2H");
    EXPECT_EQ(TextOf("factorText"), "x2");
    EXPECT_EQ(TextOf("bucks/amount"), "+ " + CurrencyFormatter::ToShortCurrency(14400));
    EXPECT_EQ(TextOf("bullets/amount"), "+ " + CurrencyFormatter::ToShortCurrency(7200));
    EXPECT_EQ(Part("timeBar").GetComponent<ProgressBar>()->Value(), 1);
}

// A toast, from its own place a third of the way up, would rise over the window's buttons: it keeps clear of them and
// of the window's texts through its whole run, on a narrow phone and on a wide one.
TEST_F(OutOfPlayWindowTest, AToastKeepsClearOfTheWindowsButtonsAndTexts) {
    for (const Vec2 size : {Vec2(412, 960), Vec2(720, 960)}) {
        Engine::Current().Screen() = {.Width = static_cast<int>(size.x), .Height = static_cast<int>(size.y)};
        Play(10);
        const std::vector<std::string_view> parts = {"takeButton", "adButton", "timeText", "bucks/amount"};
        Service<ISystemMessageManager>().CreateAttantionMessage("Not enough gems");
        Play(1);
        const SceneObject& toasts = *Service<IUIManager>().Root()->GetObject().Find("Toasts");
        // Ten steps of 0.2 s follow the toast for two seconds. Both rectangles are read again at
        // each step because the toast moves.
        for (int step = 0; step < 10; ++step) {
            for (const SceneObject* toast : toasts.Children()) {
                if (!toast->IsActiveSelf()) {
                    continue;
                }
                const Rect plate = RectTransform::Of(*toast->Find("toast")).ScreenRect();
                for (const std::string_view part : parts) {
                    const Rect r = RectTransform::Of(Part(part)).ScreenRect();
                    EXPECT_FALSE(plate.Overlaps(r))
                        << plate.y << "+" << plate.height << " vs " << r.y << "+" << r.height << " " << part << " at "
                        << size.x << " wide, step " << step;
                }
            }
            PlaySeconds(0.2);
        }
    }
}

TEST_F(OutOfPlayWindowTest, TakingTwiceQuicklyPaysOnceAndCloses) {
    Button& take = ButtonOf("takeButton");
    // No frame runs between the two presses, so the window has had none to close in when the
    // second comes; a payment for each press would leave 28800.
    take.Clicked.Invoke();
    take.Clicked.Invoke();
    Play(60);
    EXPECT_EQ(Cash(), 14400);
    EXPECT_EQ(Wallet().GetCurrency(Currency("test_lead")), 7200);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Offline().TimeOutOfPlay(), 0);
}

// A skipped ad gives the buttons back. A watched one pays the doubled amounts once, though the pause of the ad has
// closed the window meanwhile.
TEST_F(OutOfPlayWindowTest, ASkippedAdGivesTheButtonsBackAndAWatchedOnePaysEvenWithTheWindowGone) {
    ButtonOf("adButton").Clicked.Invoke();
    EXPECT_FALSE(ButtonOf("takeButton").IsInteractable());
    EXPECT_FALSE(ButtonOf("adButton").IsInteractable());
    Play(2);
    PressOnAd("skipButton");
    Play(2);
    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(ButtonOf("takeButton").IsInteractable());
    // The take button is back already, but the ad button is checked after a wait of up to ten
    // frames for an ad to be ready again.
    for (int frame = 0; frame < 10 && !Service<IAdManager>().IsRewardedReady(); ++frame) {
        Play(1);
    }
    EXPECT_TRUE(ButtonOf("adButton").IsInteractable());

    Button& ad = ButtonOf("adButton");
    ad.Clicked.Invoke();
    ad.Clicked.Invoke();
    Play(2);
    Paused(30);
    EXPECT_EQ(Shown(), nullptr);
    // The window is gone by now, so the reward must reach the wallet without it: 2 * 14400 cash
    // and 2 * 7200 lead, in spite of the two presses above.
    PressOnAd("actionButton");
    PlaySeconds(1.2);
    EXPECT_EQ(Cash(), 28800);
    EXPECT_EQ(Wallet().GetCurrency(Currency("test_lead")), 14400);
    EXPECT_EQ(Offline().TimeOutOfPlay(), 0);
    // One more second shows that nothing pays again or brings the window back later.
    PlaySeconds(1);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Cash(), 28800);
}

}  // namespace
}  // namespace cr
