/*
 * Follows an investor's visit from the delay before it, through the car's drive, to a claim or an
 * unclaimed end. Played time is the main input: the first visit is due 10 seconds after the timers
 * start, so the tests play 10.2 and look. A visit also needs something to pay, which is why the
 * tests that expect one call Built beforehand. Claims go either straight to the manager or through
 * the window's buttons, and the wallet shows what was paid.
 */
#include "economy/investor/investor_manager.h"

#include "economy/investor/investor_floating_view_ability.h"
#include "economy/investor/investor_test.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/scene_graph.h"
#include "windows/investor/investor_window.h"
#include "world/characters/character.h"

namespace cr {
namespace {

class InvestorManagerTest : public InvestorTest {
protected:
    // Activates while the condition is still off, so the timers start at the change to true that
    // follows.
    void Start() {
        Investor().Activate(true);
        SetInitialized(true);
    }
    static Character* Car() {
        for (Character* character : Scenes().FindComponents<Character>()) {
            // The floating view marks the investor's car among all characters; nullptr means that
            // no car was found.
            if (character->GetAbility<InvestorFloatingViewAbility>()) {
                return character;
            }
        }
        return nullptr;
    }
    static InvestorWindow* Window() { return Service<IWindowManager>().TryGetWindow<InvestorWindow>(); }
    // Call it with the window open, since Window() gives nullptr otherwise. A wrong path fails
    // with that path in the message.
    static Button& ButtonOf(std::string_view path) {
        SceneObject* found = Window()->GetObject().Find(path);
        Require(found != nullptr, "No " + std::string(path));
        return *found->GetComponent<Button>();
    }
};

TEST_F(InvestorManagerTest, StartsCountingOnceWhenItsConditionFirstHoldsAndAnUpgradeRestartsTheDelay) {
    Business& bar = Built("bar", "TestBar");
    Investor().Activate(true);
    PlaySeconds(20);
    EXPECT_FALSE(Investor().IsInitialized());
    EXPECT_FALSE(Investor().IsRunning()) << "nothing counts before ConditionInit holds";

    SetInitialized(true);
    EXPECT_TRUE(Investor().IsInitialized());
    PlaySeconds(6);
    // Every further change of the condition calls back; none of them starts the timers again.
    SetInitialized(false);
    SetInitialized(true);
    // 6 and 4.2 seconds make 10.2, just past the delay of 10. Had the second true restarted the
    // timers, only 4.2 would have counted and no visit would run yet.
    PlaySeconds(4.2);
    EXPECT_TRUE(Investor().IsRunning()) << "10 seconds after the first time the condition held";

    Investor().ClaimBase({});
    PlaySeconds(5);
    bar.GetAbility<ParameterContainerAbility>()->OnParameterUpgraded.Invoke();
    // 5 and 24.6 make 29.6 seconds since the claim, just short of the cool-down of 30; the next
    // 0.6 cross it. If the upgrade alone decided, the visit would have come at 15 seconds, and if
    // it restarted the cool-down, at 35.
    PlaySeconds(24.6);
    EXPECT_FALSE(Investor().IsRunning());
    PlaySeconds(0.6);
    EXPECT_TRUE(Investor().IsRunning()) << "after a claim on the first location only the cool-down counts";
}

TEST_F(InvestorManagerTest, OnTheFirstLocationEachProducerGivesARewardScarcestCurrencyFirstAndAnAdMultipliesThemAll) {
    Built("bar", "TestBar");
    Built("big_bar", "TestBigBar");
    Built("range", "TestRange");
    Service<IWalletManager>().IncreaseCurrency(Currency("test_cash"), 100, false, false);
    Start();
    PlaySeconds(10.2);
    ASSERT_TRUE(Investor().IsRunning());
    // The range gives 5 * 2 = 10 lead and the first bar 10 * 2 = 20 cash. The big bar's 60 would
    // be a third reward and falls to the limit of two.
    EXPECT_THAT(RewardValues(), testing::ElementsAre(10, 20)) << "the lead first, then the first bar, at most two";

    Investor().ClaimAd({});
    EXPECT_EQ(Held("test_lead"), 30);
    // 100 held before plus 20 * 3 for the ad.
    EXPECT_EQ(Held("test_cash"), 160);
    Investor().ClaimAd({});
    EXPECT_EQ(Held("test_cash"), 160) << "a visit pays once";
}

TEST_F(InvestorManagerTest, AVisitThatIsNotClaimedDrivesOnAfterItsWaitAndEndsOnce) {
    Built("bar", "TestBar");
    int ended = 0;
    Object listener;
    Investor().DeactivatedAction.AddListener(&listener, [&ended] { ++ended; });
    Start();
    PlaySeconds(10.2);
    const Handle<Character> car = Car();
    ASSERT_TRUE(car);
    // The drive of 20 metres takes 2 seconds, the wait 5 and the way on to the end 2 more. The
    // checks fall about 2.7, 7.7 and 12.7 seconds into the visit: at the stop, driving on, and
    // after the end.
    PlaySeconds(2.5);
    EXPECT_NEAR(car->Position().z, 20, 1.5) << "he waits at his stop";
    PlaySeconds(5);
    EXPECT_TRUE(Investor().IsRunning());
    PlaySeconds(5);
    EXPECT_FALSE(Investor().IsRunning());
    // The car must still exist once the visit is over; it is switched off, not destroyed.
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->GetObject().IsActiveSelf()) << "gone at the end of the path";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Held("test_cash"), 0);
}

TEST_F(InvestorManagerTest, WithNothingProducedTheVisitIsSkippedAndAChangeOfLocationStopsOne) {
    Start();
    PlaySeconds(10.2);
    EXPECT_FALSE(Investor().IsRunning()) << "no producer, no visit";
    EXPECT_TRUE(Investor().Rewards().empty());

    Built("bar", "TestBar");
    // A skipped visit does not cost the cool-down: after 30 seconds of that, nothing could run yet
    // at this point.
    PlaySeconds(10.2);
    ASSERT_TRUE(Investor().IsRunning());
    // Activating again stands for the change of location and ends the running visit without a
    // claim.
    Investor().Activate(true);
    EXPECT_FALSE(Investor().IsRunning());
    Play(2);
    EXPECT_EQ(Car(), nullptr) << "the car went with the old location";
}

TEST_F(InvestorManagerTest, ASkippedAdGivesTheButtonsBackAndAWatchedOnePaysOnceEvenAfterTheWindowHasGone) {
    Built("bar", "TestBar");
    Start();
    PlaySeconds(10.2);
    PlayUntilAdReady();
    Investor().OpenWindow();
    PlaySeconds(1);
    ASSERT_NE(Window(), nullptr);

    ButtonOf("adButton").Clicked.Invoke();
    EXPECT_FALSE(ButtonOf("claimBaseButton").IsInteractable());
    SkipAd();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(ButtonOf("claimBaseButton").IsInteractable()) << "a skipped ad leaves the plain claim";
    EXPECT_EQ(Held("test_cash"), 0);

    PlayUntilAdReady();
    ButtonOf("adButton").Clicked.Invoke();
    // The plain claim is pressed while the ad is on. If it paid too, the wallet would end at 80
    // instead of 60, and if it replaced the ad's claim, at 20.
    ButtonOf("claimBaseButton").Clicked.Invoke();
    // The payment must not depend on the window, which is gone before the ad ends.
    Service<IWindowManager>().CloseImmediate<InvestorWindow>();
    PlaySeconds(AdSeconds + 1);
    EXPECT_EQ(Held("test_cash"), 60) << "three times twice the bar's 10";
    EXPECT_FALSE(Investor().IsRunning());
}

}  // namespace
}  // namespace cr
