/*
 * Covers the window that lists constructions in a fixed set of rows, each with its own countdown,
 * progress bar and skip. It appears by itself when a business is refused an upgrade because the
 * queue is full, and can also be opened with a list. The tests address rows by number and check
 * that a skip, by gems or by ad, touches the construction of that row alone. Once a listed
 * construction is over, the window closes.
 */
#include "windows/business/max_count_building_window.h"

#include "economy/business/business_focus_test.h"
#include "engine/canvas/graphics/image.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "windows/business/rewarded_ads.h"

namespace cr {
namespace {

class MaxCountBuildingWindowTest : public WithRewardedAds<BusinessFocusTest> {
protected:
    // Rows are scene objects named row0 to row3, and labels are found by path below them, as in
    // "row0/timeLabel".
    static std::string RowText(int row, std::string_view label) {
        return TextOf<MaxCountBuildingWindow>("row" + std::to_string(row) + "/" + std::string(label));
    }
    static float RowDone(int row) {
        return Shown<MaxCountBuildingWindow>()
            .GetObject()
            .Find("row" + std::to_string(row) + "/bar/fill")
            ->GetComponent<Image>()
            ->FillAmount();
    }
    // Looks at every row, including the unused ones, because spare rows are hidden rather than
    // absent.
    static std::vector<bool> RowsShown() {
        std::vector<bool> shown;
        for (int row = 0; row < 4; ++row) {
            shown.push_back(Shows<MaxCountBuildingWindow>("row" + std::to_string(row)));
        }
        return shown;
    }
    static void PressSkip(int row) {
        Press<MaxCountBuildingWindow>("row" + std::to_string(row) + "/skipButtonHardCurrency");
    }
};

TEST_F(MaxCountBuildingWindowTest, AFullQueueListsWhatIsBuiltAndTheAskingBusinessAndHidesTheSpareRows) {
    Business& shop = BuildRaised("shop", 0);
    Business& stand = BuildRaised("stand", 0, {10, 0, 0});
    shop.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    PlaySeconds(15);
    // The refusal is what opens the window: the shop fills the queue, so the stand's attempt
    // returns false and puts the stand in the list as the asking business.
    EXPECT_FALSE(stand.GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
    Play(1);
    EXPECT_THAT(RowsShown(), testing::ElementsAre(true, true, false, false));
    EXPECT_EQ(RowText(0, "nameLabel"), "Shop");
    // After 15 seconds and one frame 44.98 of the 60 seconds are left. The label cuts that to 44,
    // and the price is 7.5 gems rounded up to 8.
    EXPECT_EQ(RowText(0, "timeLabel"), "00:44");
    EXPECT_EQ(RowText(0, "skipButtonHardCurrency/amount"), "8");
    // A quarter of the construction is done: 15 of 60 seconds.
    EXPECT_NEAR(RowDone(0), 0.25, 0.01);
    EXPECT_EQ(RowText(0, "businessLevelLabel"), "0");
    // This path is written with a small b, unlike the label of the same purpose in the skip
    // window.
    EXPECT_EQ(RowText(0, "nextbusinessLevelLabel"), "1");
    EXPECT_EQ(RowText(1, "nameLabel"), "Stand");
    EXPECT_EQ(RowText(1, "timeLabel"), "") << "not under construction";
    EXPECT_EQ(RowDone(1), 0);
    EXPECT_FALSE(Shows<MaxCountBuildingWindow>("row1/skipButtonHardCurrency")) << "no skip currency";
    EXPECT_TRUE(Shows<MaxCountBuildingWindow>("row1/skipButton")) << "but an ad";
    EXPECT_FALSE(Shows<MaxCountBuildingWindow>("row0/skipButton"));

    // A business that is there twice over, and more than the rows can hold, are left out.
    Windows().CloseAllImmediate();
    Windows().Open<MaxCountBuildingWindow>({{&shop, &stand, &shop, nullptr, &stand, &shop, &stand}});
    Play(1);
    EXPECT_THAT(RowsShown(), testing::ElementsAre(true, true, true, true));
}

TEST_F(MaxCountBuildingWindowTest, ARowSkipsItsOwnConstructionButNotOneThatHasJustEnded) {
    Business& shop = BuildRaised("shop", 0);
    auto& upgrade = *shop.GetAbility<BusinessUpgradeAbility>();
    upgrade.UpgradeBusiness(false);
    Windows().Open<MaxCountBuildingWindow>({{&shop}});
    PlaySeconds(30);
    Wallet().SetCurrency(Gems(), 10, true);

    // The construction ended a minute ago, and the state machine has not decided yet: the price would be -10.
    upgrade.ResetUpgradeTime(-60);
    // Pressed without playing a frame, because the state machine would notice the passed end time
    // on its turn and the case would be gone.
    PressSkip(0);
    EXPECT_EQ(Wallet().GetCurrency(Gems()), 10);
    // A skip that went through would have put the end 1.5 seconds ahead, so an end still in the
    // past shows that nothing was applied.
    EXPECT_LT(upgrade.UpgradeEndTime(), Service<ITimeManager>().CurrentDateTime());

    // The same row with half a minute left is skipped as usual, for 5 of the 10 gems.
    upgrade.ResetUpgradeTime(30);
    PressSkip(0);
    EXPECT_EQ(Wallet().GetCurrency(Gems()), 5);
    Play(1);
    EXPECT_FALSE(Windows().IsOpen<MaxCountBuildingWindow>());
    // Longer than the 1.5 seconds that a skip leaves.
    PlaySeconds(1.7);
    EXPECT_EQ(upgrade.Level(), 1);
}

TEST_F(MaxCountBuildingWindowTest, ARowWithoutASkipPriceIsSkippedForAnAdThatItWaitsFor) {
    Business& shop = BuildRaised("shop", 0);
    Business& stand = BuildRaised("stand", 0, {10, 0, 0});
    auto& shopUpgrade = *shop.GetAbility<BusinessUpgradeAbility>();
    auto& standUpgrade = *stand.GetAbility<BusinessUpgradeAbility>();
    // UpgradeBusiness() starts both at once, although TryUpgradeBusiness() turns the second one
    // down while the first is running.
    shopUpgrade.UpgradeBusiness(false);
    standUpgrade.UpgradeBusiness(false);
    PlayUntilAdReady();
    Windows().Open<MaxCountBuildingWindow>({{&shop, &stand}});
    Play(1);
    // Asks for the button's activity and not its visibility: while no ad is ready the button stays
    // in the row but can't be used.
    const auto isAdUsable = [] {
        return Shown<MaxCountBuildingWindow>()
            .GetObject()
            .Find("row1/skipButton")
            ->GetComponent<BaseChangeUIButtonActivity>()
            ->IsActive();
    };
    EXPECT_TRUE(isAdUsable());

    // Remembered so that a reward given to the wrong row would be noticed.
    const DateTime shopEnd = shopUpgrade.UpgradeEndTime();
    Press<MaxCountBuildingWindow>("row1/skipButton");
    Play(1);
    EXPECT_FALSE(isAdUsable()) << "the ad is on, and none is ready";
    PlaySeconds(AdSeconds + 0.1);
    ASSERT_EQ(Card(), nullptr);
    // 1.5 seconds from the end of the ad, less the up to 0.1 played since.
    EXPECT_NEAR((standUpgrade.UpgradeEndTime() - Service<ITimeManager>().CurrentDateTime()).TotalSeconds(), 1.45, 0.05);
    EXPECT_EQ(shopUpgrade.UpgradeEndTime(), shopEnd);
    Play(1);
    EXPECT_FALSE(Windows().IsOpen<MaxCountBuildingWindow>());
    PlaySeconds(1.6);
    EXPECT_EQ(standUpgrade.Level(), 1);
}

TEST_F(MaxCountBuildingWindowTest, TheWindowClosesWhenAListedBusinessIsBuilt) {
    Business& shop = BuildRaised("shop", 0);
    shop.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    Windows().Open<MaxCountBuildingWindow>({{&shop}});
    // One second before the end the window must still be there. 1.2 seconds more pass the end of
    // the minute, and the window closes without a press.
    PlaySeconds(59);
    EXPECT_TRUE(Windows().IsOpen<MaxCountBuildingWindow>());
    PlaySeconds(1.2);
    EXPECT_FALSE(Windows().IsOpen<MaxCountBuildingWindow>());
}

}  // namespace
}  // namespace cr
