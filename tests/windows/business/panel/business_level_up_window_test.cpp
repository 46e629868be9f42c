/*
 * Tests the window that raises a built business by one level for its price, for gems or after an
 * ad. A level needs its conditions met and its parameters at their borders, so ReadyBar() prepares
 * the bar and each test adds the money or the shop that is still lacking. The ad is the delicate
 * route: the purchase happens when the ad ends, so money, construction and level may have changed
 * since the press. The tests therefore compare wallet, level and end time after it.
 */
#include "windows/business/panel/business_level_up_window.h"

#include "app/clock/i_time_manager.h"
#include "business_panel_fixture.h"
#include "economy/business/business_extensions.h"
#include "economy/business/parameters/parameter_config.h"
#include "economy/business/states/business_states.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "windows/business/panel/business_level_up_condition_view.h"
#include "windows/business/rewarded_ads.h"

namespace cr {
namespace {

class BusinessLevelUpWindowTest : public WithRewardedAds<BusinessPanelTest> {
protected:
    // The bar on the level with its parameters at their borders.
    Business& ReadyBar(int level = 1) {
        Business& bar = Built("bar", level);
        // Much more than the steps cost, so the borders and not the money end the loops below.
        Wallet().SetCurrency(Cash(), 10000, true);
        auto& upgrade = *bar.GetAbility<BusinessUpgradeAbility>();
        // Each loop runs until a step is refused. On level 1 the takings stop at 2 and the service
        // at 0; on level 2 they stop at 4 and 2.
        for (const auto& parameter : bar.BusinessConfig->GetPart<BusinessParameterConfig>().Parameters) {
            while (upgrade.TryUpgradeParameter(*parameter)) {
            }
        }
        // Tests start with no cash and set the exact amount they need.
        Wallet().SetCurrency(Cash(), 0, true);
        return bar;
    }
    double SecondsLeft(const BusinessUpgradeAbility& upgrade) const {
        return (upgrade.UpgradeEndTime() - Service<ITimeManager>().CurrentDateTime()).TotalSeconds();
    }
    // Reads what the player is shown. Press() invokes the click whatever this says, so a refusal
    // has to come from the window's own handling.
    static bool IsUsable(const Component& window, std::string_view button) {
        return Find(window, button).GetComponent<BaseChangeUIButtonActivity>()->IsActive();
    }
    static bool IsAdUsable(const Component& window) { return IsUsable(window, "adUpgradeButton"); }
};

TEST_F(BusinessLevelUpWindowTest, RequirementsAreMarkedAndTheUnmetOnesComeFirst) {
    Business& bar = ReadyBar();
    Wallet().SetCurrency(Cash(), 250, true);
    auto& window = Open<BusinessLevelUpWindow>(bar);
    ASSERT_EQ(window.ConditionViews().size(), 2u);
    const BusinessLevelUpConditionView& shop = *window.ConditionViews()[0];
    // The list keeps its order, shop then cash, while the rows on screen are sorted anew. The
    // references taken here therefore stay with the same requirement for the whole test.
    const BusinessLevelUpConditionView& cash = *window.ConditionViews()[1];
    EXPECT_EQ(shop.Text().Text(), "Corner Shop lv.1");
    EXPECT_FALSE(shop.IsComplete());
    EXPECT_TRUE(shop.IsButtonShown());
    EXPECT_EQ(shop.GetObject().SiblingIndex(), 0);
    EXPECT_EQ(cash.Text().Text(), "250/200");
    EXPECT_TRUE(cash.IsComplete());
    EXPECT_FALSE(cash.IsButtonShown()) << "a currency has nowhere to go";
    EXPECT_EQ(TextOf(window, "defaultUpgradeButton/amount"), "01:30");
    EXPECT_FALSE(IsUsable(window, "defaultUpgradeButton"));

    // Now both requirements are unmet, and the cash row, which has just turned, is placed first.
    Wallet().SetCurrency(Cash(), 150, true);
    EXPECT_EQ(cash.Text().Text(), "150/200");
    EXPECT_FALSE(cash.IsComplete());
    EXPECT_EQ(cash.GetObject().SiblingIndex(), 0) << "the unmet row moved up";

    Built("shop", 1);
    // Built() has left the wallet at 0, so the cash is given afterwards. 200 is exactly the price.
    Wallet().SetCurrency(Cash(), 200, true);
    PlaySeconds(0.2);
    EXPECT_TRUE(shop.IsComplete());
    EXPECT_FALSE(shop.IsButtonShown());
    EXPECT_TRUE(IsUsable(window, "defaultUpgradeButton"));
    Press(window, "defaultUpgradeButton");
    PlaySeconds(0.6);
    EXPECT_TRUE(bar.GetAbility<BusinessUpgradeAbility>()->IsInUpgrade());
    EXPECT_FALSE(Service<IWindowManager>().IsOpen<BusinessLevelUpWindow>());
}

TEST_F(BusinessLevelUpWindowTest, TheGemSkipPaysOnceAndOnlyWhereItCanRaiseTheLevel) {
    Business& bar = ReadyBar();
    auto& upgrade = *bar.GetAbility<BusinessUpgradeAbility>();
    Wallet().SetCurrency(Gems(), 100, true);
    auto& window = Open<BusinessLevelUpWindow>(bar);
    // The config asks for 11.2 gems, and the price is rounded up.
    EXPECT_EQ(TextOf(window, "skipButtonHardCurrency/amount"), "12");
    Press(window, "skipButtonHardCurrency");
    EXPECT_EQ(Wallet().GetCurrency(Gems()), 100) << "the shop is not built, so the level cannot be bought";
    EXPECT_EQ(upgrade.Level(), 1);

    Built("shop", 1);
    Wallet().SetCurrency(Cash(), 200, true);
    Press(window, "skipButtonHardCurrency");
    // A second press before the window has closed. It must neither charge another 12 gems nor
    // raise the level again: 100 - 12 = 88.
    Press(window, "skipButtonHardCurrency");
    EXPECT_EQ(Wallet().GetCurrency(Gems()), 88);
    EXPECT_EQ(Wallet().GetCurrency(Cash()), 200) << "the level's price is not paid";
    EXPECT_EQ(upgrade.Level(), 2);
    PlaySeconds(0.8);
    EXPECT_FALSE(Service<IWindowManager>().IsOpenAny());
    // Unlike a bought level, a skipped one counts at once: the level is already 2 while the
    // building still goes through its construction state.
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessConstructionState>(bar)) << "the building goes up";
    PlaySeconds(1.5);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(bar));
    EXPECT_EQ(upgrade.Level(), 2);
}

TEST_F(BusinessLevelUpWindowTest, AnAdIsOfferedOnlyForALongLevelWithoutASkipPrice) {
    // Steps with a skip price (the bar's second), of five seconds (the shop's), and of two hours without one.
    Business& shop = Built("shop", 1);
    Business& bar = ReadyBar(1);
    // Gives the pair of skip shown and ad shown. Windows are closed first so that the next one is
    // opened afresh for the business asked about.
    const auto offers = [this](Business& business) {
        Service<IWindowManager>().CloseAllImmediate();
        const auto& window = Open<BusinessLevelUpWindow>(business);
        return std::pair{Find(window, "skipButtonHardCurrency").IsActiveSelf(),
                         Find(window, "adUpgradeButton").IsActiveSelf()};
    };
    EXPECT_EQ(offers(bar), std::pair(true, false));
    EXPECT_EQ(offers(shop), std::pair(false, false));
    // Takes the bar to level 2, where the next step lasts two hours and has no gem price.
    bar.GetAbility<BusinessUpgradeAbility>()->UpgradeOneLevel();
    EXPECT_EQ(offers(bar), std::pair(false, true));
}

// Once watched, the ad buys the level and leaves a second and a half of its construction, but only if the purchase
// goes through: money that is gone by the end of the ad starts nothing.
TEST_F(BusinessLevelUpWindowTest, AnAdBuysTheLevelAndShortensOnlyAPurchaseThatWentThrough) {
    Business& bar = ReadyBar(2);
    auto& upgrade = *bar.GetAbility<BusinessUpgradeAbility>();
    PlayUntilAdReady();
    Wallet().SetCurrency(Cash(), 400, true);
    auto& window = Open<BusinessLevelUpWindow>(bar);
    ASSERT_TRUE(IsAdUsable(window));
    Press(window, "adUpgradeButton");
    Play(1);
    EXPECT_FALSE(IsAdUsable(window)) << "the ad is on";
    // One short of the 400 needed, set while the ad is running: the money was enough at the press
    // and is not at the reward.
    Wallet().SetCurrency(Cash(), 399, true);
    PlaySeconds(AdSeconds + 0.2);
    ASSERT_EQ(Card(), nullptr);
    EXPECT_FALSE(upgrade.IsInUpgrade());
    EXPECT_EQ(Wallet().GetCurrency(Cash()), 399);
    // A wrongly started construction would have changed the state by now.
    PlaySeconds(0.2);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(bar)) << "no construction for nothing";
    EXPECT_FALSE(Service<IWindowManager>().IsOpen<BusinessLevelUpWindow>());

    Wallet().SetCurrency(Cash(), 400, true);
    PlayUntilAdReady();
    Press(Open<BusinessLevelUpWindow>(bar), "adUpgradeButton");
    PlaySeconds(AdSeconds + 0.2);
    EXPECT_EQ(Wallet().GetCurrency(Cash()), 0);
    EXPECT_TRUE(upgrade.IsInUpgrade());
    // The 1.5 seconds left by the ad, less the 0.2 played after it.
    EXPECT_NEAR(SecondsLeft(upgrade), 1.3, 0.05);
    PlaySeconds(1.5);
    EXPECT_EQ(upgrade.Level(), 3);
}

TEST_F(BusinessLevelUpWindowTest, AnAdDuringAConstructionOnlyShortensIt) {
    Business& bar = ReadyBar(2);
    auto& upgrade = *bar.GetAbility<BusinessUpgradeAbility>();
    // Twice the level's price. A second payment at the end of the ad would succeed and leave 0, so
    // it would be seen.
    Wallet().SetCurrency(Cash(), 800, true);
    ASSERT_TRUE(upgrade.TryUpgradeBusiness());
    Service<IWindowManager>().CloseAllImmediate();
    PlayUntilAdReady();
    auto& window = Open<BusinessLevelUpWindow>(bar);
    ASSERT_TRUE(IsAdUsable(window));
    Press(window, "adUpgradeButton");
    PlaySeconds(AdSeconds + 0.2);
    EXPECT_EQ(Wallet().GetCurrency(Cash()), 400) << "paid once";
    EXPECT_NEAR(SecondsLeft(upgrade), 1.3, 0.05);
    PlaySeconds(1.5);
    EXPECT_EQ(upgrade.Level(), 3);
}

TEST_F(BusinessLevelUpWindowTest, AnAdThatEndsAfterTheConstructionStartsNoOther) {
    Business& bar = ReadyBar(2);
    auto& upgrade = *bar.GetAbility<BusinessUpgradeAbility>();
    Wallet().SetCurrency(Cash(), 400, true);
    ASSERT_TRUE(upgrade.TryUpgradeBusiness());
    Service<IWindowManager>().CloseAllImmediate();
    // Cuts the two hours to three seconds, so that the building is finished before the ad is.
    upgrade.ResetUpgradeTime(3);
    PlayUntilAdReady();
    Press(Open<BusinessLevelUpWindow>(bar), "adUpgradeButton");
    PlaySeconds(AdSeconds + 0.2);
    ASSERT_EQ(Card(), nullptr);
    EXPECT_EQ(upgrade.Level(), 3);
    // Compared again 0.2 seconds later, together with the state: the reward of a late ad must
    // start nothing, not even with a delay.
    const DateTime end = upgrade.UpgradeEndTime();
    PlaySeconds(0.2);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(bar)) << "no construction for nothing";
    EXPECT_EQ(upgrade.UpgradeEndTime(), end);
}

TEST_F(BusinessLevelUpWindowTest, ConstructionTimesOfAnHourOrMoreKeepTheirHours) {
    for (const auto& [seconds, text] :
         {std::pair{90.0f, "01:30"}, {3599.0f, "59:59"}, {7200.0f, "2h 0m 00s"}, {3 * 86400.0f + 60, "3d 00:01:00"}}) {
        EXPECT_EQ(BusinessLevelUpWindow::ConstructionTimeText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace cr
