/*
 * Checks the purchase window of a business: the prices it lists, the button that follows the
 * wallet, and the events that close it. Prices are read as the amount held over the amount needed.
 * One window object can serve several businesses in turn through Dispose() and Initialize(), so
 * part of the checking is that nothing of the earlier business stays behind.
 */
#include "windows/business/business_unlock_window.h"

#include "economy/business/business_focus_test.h"
#include "economy/business/focus/business_focus_ability.h"
#include "economy/business/states/business_states.h"

namespace cr {
namespace {

class BusinessUnlockWindowTest : public BusinessFocusTest {
protected:
    BusinessUnlockWindow& Open(Business& business) {
        Windows().Open<BusinessUnlockWindow>({&business});
        Play(1);
        return Shown<BusinessUnlockWindow>();
    }
    // What the price views read, as the player sees them.
    static std::vector<std::string> Prices() {
        std::vector<std::string> prices;
        for (SceneObject* view : Shown<BusinessUnlockWindow>().GetObject().Find("priceGroup")->Children()) {
            // Views that are on their way out can still be among the children, as after a window
            // is initialized again, and would otherwise be counted as prices.
            if (!view->IsBeingDestroyed()) {
                prices.push_back(view->Find("amount")->GetComponent<Label>()->PlainText());
            }
        }
        return prices;
    }
    static bool CanBuy() {
        return Shown<BusinessUnlockWindow>()
            .GetObject()
            .Find("purchaseButton")
            ->GetComponent<Button>()
            ->IsInteractable();
    }
};

TEST_F(BusinessUnlockWindowTest, TheWindowShowsTheBuildAndItsButtonFollowsTheWalletBothWays) {
    BuildRaised("shop", 1);
    Business& annex = Build("annex");
    PlaySeconds(0.2);
    Wallet().SetCurrency(Cash(), 80, true);
    Wallet().SetCurrency(Gems(), 1, true);
    Open(annex);
    EXPECT_EQ(TextOf<BusinessUnlockWindow>("title"), "Annex");
    EXPECT_EQ(TextOf<BusinessUnlockWindow>("time/amount"), "1m 30s");
    EXPECT_TRUE(Shows<BusinessUnlockWindow>("smallIconImage"));
    EXPECT_FALSE(Shows<BusinessUnlockWindow>("outputGroup")) << "the annex produces nothing";
    // The annex costs 50 cash and 2 gems. Cash is covered and gems are not, so one unmet price is
    // enough to block the button.
    EXPECT_THAT(Prices(), testing::ElementsAre("80/50", "1/2"));
    EXPECT_FALSE(CanBuy());

    Wallet().SetCurrency(Gems(), 2, true);
    EXPECT_THAT(Prices(), testing::ElementsAre("80/50", "2/2"));
    EXPECT_TRUE(CanBuy());
    // 40 is below the 50 needed. The button must also turn off again, and no frame is played in
    // between, so it has to react to the wallet's change itself.
    Wallet().SetCurrency(Cash(), 40, true);
    EXPECT_FALSE(CanBuy()) << "the wallet fell";
}

TEST_F(BusinessUnlockWindowTest, AWindowShownAgainKeepsNothingOfItsLastShowing) {
    Business& shop = BuildRaised("shop", 1);
    Business& annex = Build("annex");
    PlaySeconds(0.2);
    BusinessUnlockWindow& window = Open(annex);
    // As the business panel is turned to another business.
    window.Dispose();
    window.Initialize({&shop});
    Play(1);
    EXPECT_THAT(Prices(), testing::ElementsAre("0/100"));
    EXPECT_FALSE(Shows<BusinessUnlockWindow>("smallIconImage"));
    // The shop asks for cash alone. An annex view still at work would show up here as a gem entry
    // such as 5/2.
    Wallet().SetCurrency(Gems(), 5, true);
    EXPECT_THAT(Prices(), testing::ElementsAre("0/100")) << "the annex's gem price does not listen on";
}

TEST_F(BusinessUnlockWindowTest, TheWindowClosesAfterAPurchaseAndWhenTheCameraLeavesTheBusiness) {
    Business& shop = BuildRaised("shop", 0);
    // Exactly the price, so the purchase must succeed at the boundary and leave 0.
    Wallet().SetCurrency(Cash(), 100, true);
    Open(shop);
    Press<BusinessUnlockWindow>("purchaseButton");
    PlaySeconds(1);
    EXPECT_FALSE(Windows().IsOpen<BusinessUnlockWindow>());
    EXPECT_EQ(Wallet().GetCurrency(Cash()), 0);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessConstructionState>(shop));

    // Placed ten units away from the shop, which is still under construction at the origin of this
    // scene.
    Business& stand = BuildRaised("stand", 0, {10, 0, 0});
    // The second half starts with no window open, so the last check can't be met by a window left
    // from the first.
    Windows().CloseAllImmediate();
    Open(stand);
    // Nothing is bought here: losing the focus is by itself a reason to close within one frame.
    stand.GetAbility<BusinessFocusAbility>()->Unfocus();
    Play(1);
    EXPECT_FALSE(Windows().IsOpen<BusinessUnlockWindow>());
}

}  // namespace
}  // namespace cr
