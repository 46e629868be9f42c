#include "windows/business/panel/business_level_up_window.h"

#include "business_panel_fixture.h"
#include "economy/business/business_extensions.h"
#include "economy/business/parameters/parameter_config.h"
#include "economy/business/states/business_states.h"
#include "windows/business/panel/business_level_up_condition_view.h"

namespace cr {
namespace {

class BusinessLevelUpWindowTest : public BusinessPanelTest {
protected:
    // The bar on level 1 with its takings at their border.
    Business& ReadyBar() {
        Business& bar = Built("bar", 1);
        Wallet().SetCurrency(Cash(), 1000, true);
        auto& upgrade = *bar.GetAbility<BusinessUpgradeAbility>();
        const ParameterConfig& takings = *bar.BusinessConfig->GetPart<BusinessParameterConfig>().Parameters[0];
        while (upgrade.TryUpgradeParameter(takings)) {
        }
        Wallet().SetCurrency(Cash(), 0, true);
        return bar;
    }
};

TEST_F(BusinessLevelUpWindowTest, RequirementsAreMarkedAndTheUnmetOnesComeFirst) {
    Business& bar = ReadyBar();
    Wallet().SetCurrency(Cash(), 250, true);
    auto& window = Open<BusinessLevelUpWindow>(bar);
    ASSERT_EQ(window.ConditionViews().size(), 2u);
    const BusinessLevelUpConditionView& shop = *window.ConditionViews()[0];
    const BusinessLevelUpConditionView& cash = *window.ConditionViews()[1];
    EXPECT_EQ(shop.Text().Text(), "Corner Shop lv.1");
    EXPECT_FALSE(shop.IsComplete());
    EXPECT_TRUE(shop.IsButtonShown());
    EXPECT_EQ(shop.GetObject().SiblingIndex(), 0);
    EXPECT_EQ(cash.Text().Text(), "250/200");
    EXPECT_TRUE(cash.IsComplete());
    EXPECT_FALSE(cash.IsButtonShown()) << "a currency has nowhere to go";
    EXPECT_EQ(TextOf(window, "defaultUpgradeButton/amount"), "01:30");
    EXPECT_FALSE(Find(window, "defaultUpgradeButton").GetComponent<Button>()->IsInteractable());

    Wallet().SetCurrency(Cash(), 150, true);
    EXPECT_EQ(cash.Text().Text(), "150/200");
    EXPECT_FALSE(cash.IsComplete());
    EXPECT_EQ(cash.GetObject().SiblingIndex(), 0) << "the unmet row moved up";

    Built("shop", 1);
    Wallet().SetCurrency(Cash(), 200, true);
    PlaySeconds(0.2);
    EXPECT_TRUE(shop.IsComplete());
    EXPECT_FALSE(shop.IsButtonShown());
    EXPECT_TRUE(Find(window, "defaultUpgradeButton").GetComponent<Button>()->IsInteractable());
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
    EXPECT_EQ(TextOf(window, "skipButtonHardCurrency/amount"), "12");
    Press(window, "skipButtonHardCurrency");
    EXPECT_EQ(Wallet().GetCurrency(Gems()), 100) << "the shop is not built, so the level cannot be bought";
    EXPECT_EQ(upgrade.Level(), 1);

    Built("shop", 1);
    Wallet().SetCurrency(Cash(), 200, true);
    Press(window, "skipButtonHardCurrency");
    Press(window, "skipButtonHardCurrency");
    EXPECT_EQ(Wallet().GetCurrency(Gems()), 88);
    EXPECT_EQ(Wallet().GetCurrency(Cash()), 200) << "the level's price is not paid";
    EXPECT_EQ(upgrade.Level(), 2);
    PlaySeconds(0.8);
    EXPECT_FALSE(Service<IWindowManager>().IsOpenAny());
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessConstructionState>(bar)) << "the building goes up";
    PlaySeconds(1.5);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(bar));
    EXPECT_EQ(upgrade.Level(), 2);
}

TEST_F(BusinessLevelUpWindowTest, ConstructionTimesOfAnHourOrMoreKeepTheirHours) {
    for (const auto& [seconds, text] :
         {std::pair{90.0f, "01:30"}, {3599.0f, "59:59"}, {7200.0f, "2h 0m 00s"}, {3 * 86400.0f + 60, "3d 00:01:00"}}) {
        EXPECT_EQ(BusinessLevelUpWindow::ConstructionTimeText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace cr
