/*
 * Drives the window that shows a running construction and sells its end for gems or for a watched
 * ad. The tests start a real construction, move the clock and read the window's labels and buttons
 * beside the upgrade's end time, which is the state they share. A skip does not finish the
 * building: it moves the end to a second and a half from now, and the level rises when that time
 * runs out. The pricing rule is also checked by itself, without a window.
 */
#include "windows/business/business_skip_upgrade_window.h"

#include "economy/business/business_focus_test.h"
#include "economy/business/config/business_config.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "windows/business/business_skip_pricing.h"
#include "windows/business/rewarded_ads.h"

namespace cr {
namespace {

class BusinessSkipUpgradeWindowTest : public WithRewardedAds<BusinessFocusTest> {
protected:
    // The shop, `level` times built, with its next level under construction and its skip window open.
    BusinessUpgradeAbility& StartConstruction(int level) {
        Business& shop = BuildRaised("shop", level);
        // The ability belongs to the shop, so the reference handed back stays usable after the
        // window has closed.
        auto& upgrade = *shop.GetAbility<BusinessUpgradeAbility>();
        upgrade.UpgradeBusiness(false);
        Windows().Open<BusinessSkipUpgradeWindow>({.Business = &shop, .IsCanSkip = true});
        // The labels and buttons are read by the callers after the window has lived through one
        // frame.
        Play(1);
        return upgrade;
    }
    static std::string Time() { return TextOf<BusinessSkipUpgradeWindow>("timeLabel"); }
    static std::string Price() { return TextOf<BusinessSkipUpgradeWindow>("skipButtonHardCurrency/amount"); }
    static bool OffersSkip() { return Shows<BusinessSkipUpgradeWindow>("skipButtonHardCurrency"); }
    static bool OffersAd() { return Shows<BusinessSkipUpgradeWindow>("adRewardButton"); }
    static const Sprite* AdPlate() {
        return Shown<BusinessSkipUpgradeWindow>()
            .GetObject()
            .Find("adRewardButton")
            ->GetComponent<Image>()
            ->GetSprite();
    }
    // Gives the address of the content's own sprite. AdPlate() returns a pointer too, so the tests
    // compare which sprite object is shown and not how it looks.
    static const Sprite* Plate(std::string_view name) { return &GameContent().Get<Sprite>(std::string(name)); }
    // Turns negative once the end time has passed, as the end is an absolute moment and not a
    // counter.
    double SecondsLeft(const BusinessUpgradeAbility& upgrade) const {
        return (upgrade.UpgradeEndTime() - Service<ITimeManager>().CurrentDateTime()).TotalSeconds();
    }
};

TEST_F(BusinessSkipUpgradeWindowTest, TheSkipPriceShrinksWithTheTimeLeftAndIsRoundedUp) {
    const auto& levels = GameContent().Get<BusinessConfig>("test_shop").GetPart<BusinessUpgradeConfig>().Levels;
    // 10 gems for 60 seconds.
    for (const auto& [seconds, price] :
         {std::pair{60.0, 10.0}, {30.0, 5.0}, {9.5, 2.0}, {0.5, 1.0}, {0.0, 0.0}, {-60.0, 0.0}}) {
        EXPECT_EQ(BusinessSkipPricing::ProratedHardPrice(*levels[0], Duration::FromSeconds(seconds)), price) << seconds;
    }
    const auto& free = GameContent().Get<BusinessConfig>("test_stand").GetPart<BusinessUpgradeConfig>().Levels;
    EXPECT_EQ(BusinessSkipPricing::ProratedHardPrice(*free[0], Duration::FromSeconds(30)), 0) << "no skip currency";
}

TEST_F(BusinessSkipUpgradeWindowTest, TheWindowCountsDownHidesTheSkipInTheLastSecondsAndClosesItself) {
    StartConstruction(0);
    EXPECT_EQ(Time(), "01:00");
    EXPECT_EQ(TextOf<BusinessSkipUpgradeWindow>("title"), "Shop");
    EXPECT_EQ(TextOf<BusinessSkipUpgradeWindow>("businessLevelLabel"), "lvl. 0");
    EXPECT_EQ(TextOf<BusinessSkipUpgradeWindow>("nextBusinessLevelLabel"), "lvl. 1");
    EXPECT_FALSE(Shows<BusinessSkipUpgradeWindow>("smallIconImage"));
    EXPECT_TRUE(OffersSkip());
    EXPECT_EQ(Price(), "10");

    PlaySeconds(30);
    // 30 seconds and the opening frame have gone by, so 29.98 are left. The label cuts the
    // fraction off, while the price rounds 4.997 up to 5.
    EXPECT_EQ(Time(), "00:29");
    EXPECT_EQ(Price(), "5");
    // About 2.5 seconds are left here and both offers still stand. One second later, with about
    // 1.5 left, which is all that a skip would leave, they are gone.
    PlaySeconds(27.5);
    EXPECT_TRUE(OffersSkip());
    EXPECT_TRUE(OffersAd());
    PlaySeconds(1);
    EXPECT_FALSE(OffersSkip()) << Time();
    EXPECT_FALSE(OffersAd());
    PlaySeconds(2);
    EXPECT_FALSE(Windows().IsOpen<BusinessSkipUpgradeWindow>());
}

TEST_F(BusinessSkipUpgradeWindowTest, AGemSkipPaysThePriceOfTheTimeLeftAndLeavesASecondAndAHalf) {
    BusinessUpgradeAbility& upgrade = StartConstruction(0);
    // 12 gems against a price of 5 for the remaining half minute leave 7. A full price of 10 would
    // leave 2, so the result shows that the current price was charged.
    Wallet().SetCurrency(Gems(), 12, true);
    PlaySeconds(30);
    Press<BusinessSkipUpgradeWindow>("skipButtonHardCurrency");
    // Checked before another frame is played: the charge and the new end time take effect within
    // the press itself.
    EXPECT_EQ(Wallet().GetCurrency(Gems()), 7);
    EXPECT_NEAR(SecondsLeft(upgrade), 1.5, 0.01);
    Play(1);
    // The frame that charged the gems saved the shortened construction with them, for a kill before it ends.
    const Json saved = Json::Parse(ReadFile(_host.DataFolder() / "Saves" / (upgrade.SaveKey() + ".json")).value());
    const auto savedEnd = DateTime::Parse(saved.At("UpgradeEndTime").AsString());
    ASSERT_TRUE(savedEnd.has_value());
    EXPECT_NEAR((*savedEnd - upgrade.UpgradeEndTime()).TotalSeconds(), 0, 0.01);
    EXPECT_FALSE(Windows().IsOpen<BusinessSkipUpgradeWindow>());
    // With the frame above, 1.32 of the 1.5 seconds have passed and the level must still be 0. The
    // next 0.4 seconds cross the end.
    PlaySeconds(1.3);
    EXPECT_EQ(upgrade.Level(), 0);
    PlaySeconds(0.4);
    EXPECT_EQ(upgrade.Level(), 1);
}

TEST_F(BusinessSkipUpgradeWindowTest, ALongConstructionShowsItsHoursAndASkipThatCannotBePaidPaysNothing) {
    BusinessUpgradeAbility& upgrade = StartConstruction(1);
    EXPECT_EQ(Time(), "2h 0m 00s");
    EXPECT_EQ(TextOf<BusinessSkipUpgradeWindow>("businessLevelLabel"), "lvl. 1");
    // The two hour step costs more than these 9 gems, so the press has to be refused as a whole.
    Wallet().SetCurrency(Gems(), 9, true);
    const double secondsLeft = SecondsLeft(upgrade);
    Press<BusinessSkipUpgradeWindow>("skipButtonHardCurrency");
    Play(1);
    EXPECT_EQ(Wallet().GetCurrency(Gems()), 9);
    // One frame lasts a sixtieth of a second, and that is all the construction may have lost.
    EXPECT_NEAR(SecondsLeft(upgrade), secondsLeft - 1 / 60.0, 0.01);
    EXPECT_TRUE(Windows().IsOpen<BusinessSkipUpgradeWindow>());
}

TEST_F(BusinessSkipUpgradeWindowTest, AWindowThatOnlyCountsDownOffersNoSkip) {
    Business& shop = BuildRaised("shop", 0);
    shop.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    // The construction is the same as in StartConstruction(0); IsCanSkip alone takes both offers
    // away and leaves the countdown.
    Windows().Open<BusinessSkipUpgradeWindow>({.Business = &shop, .IsCanSkip = false});
    Play(1);
    EXPECT_FALSE(OffersSkip());
    EXPECT_FALSE(OffersAd());
    EXPECT_EQ(Time(), "01:00");
}

TEST_F(BusinessSkipUpgradeWindowTest, AWatchedAdLeavesASecondAndAHalfAndAClosedOneChangesNothing) {
    BusinessUpgradeAbility& upgrade = StartConstruction(0);
    PlayUntilAdReady();
    EXPECT_EQ(AdPlate(), Plate("button_blue"));

    Press<BusinessSkipUpgradeWindow>("adRewardButton");
    // Taken after the press and before the ad is closed, so a reward given for an unwatched ad
    // would show as a changed end time.
    const DateTime end = upgrade.UpgradeEndTime();
    SkipAd();
    EXPECT_EQ(upgrade.UpgradeEndTime(), end);
    EXPECT_TRUE(Windows().IsOpen<BusinessSkipUpgradeWindow>()) << "the level has not changed";

    PlayUntilAdReady();
    Press<BusinessSkipUpgradeWindow>("adRewardButton");
    // The second press comes while the first ad is on. It must not queue another one, which is why
    // no card may be left after a single ad length.
    Press<BusinessSkipUpgradeWindow>("adRewardButton");
    Play(1);
    EXPECT_EQ(AdPlate(), Plate("button_grey")) << "the ad is on, and none is ready";
    PlaySeconds(AdSeconds + 0.1);
    EXPECT_EQ(Card(), nullptr);
    // The ad leaves 1.5 seconds, and up to 0.1 of them has been played since it ended, so 1.4 to
    // 1.5 remain.
    EXPECT_NEAR(SecondsLeft(upgrade), 1.45, 0.05);
    Play(1);
    EXPECT_FALSE(Windows().IsOpen<BusinessSkipUpgradeWindow>());
    PlaySeconds(1.6);
    EXPECT_EQ(upgrade.Level(), 1);
    EXPECT_FALSE(upgrade.IsInUpgrade());
}

TEST_F(BusinessSkipUpgradeWindowTest, AnAdThatEndsAfterTheConstructionLeavesTheBuildingStanding) {
    BusinessUpgradeAbility& upgrade = StartConstruction(0);
    // The shop is kept by reference because its state is still needed after the window has gone.
    Business& shop = upgrade.Unit();
    // At most three seconds of the minute are left, so the construction ends while the ad is
    // running. The offer is asserted first, since it vanishes near the end.
    PlaySeconds(57);
    PlayUntilAdReady();
    ASSERT_TRUE(OffersAd());
    const DateTime end = upgrade.UpgradeEndTime();
    Press<BusinessSkipUpgradeWindow>("adRewardButton");
    PlaySeconds(4);
    EXPECT_EQ(upgrade.Level(), 1) << "built while the ad ran";
    EXPECT_FALSE(Windows().IsOpen<BusinessSkipUpgradeWindow>());
    PlaySeconds(AdSeconds - 4 + 0.2);
    ASSERT_EQ(Card(), nullptr);
    // The late reward must not write a new end time. An end 1.5 seconds ahead would send the
    // finished building back into construction.
    EXPECT_EQ(upgrade.UpgradeEndTime(), end);
    // Gives the state machine time to act on a wrong end time before the state is checked.
    PlaySeconds(0.5);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(shop)) << "no construction again";
    EXPECT_EQ(upgrade.Level(), 1);
}

}  // namespace
}  // namespace cr
