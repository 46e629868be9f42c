/*
 * Follows the overlay that floats over a business through its states: hidden on an empty plot, a
 * countdown during construction, the default view once built, and a last state when the parameters
 * can go no further. One test walks through them in order, and each stage relies on the money,
 * levels and time left by the one before. The bar and the shop come from the panel fixture.
 */
#include "windows/business/overlays/business_floating_canvas.h"

#include "economy/business/parameters/parameter_config.h"
#include "engine/canvas/canvas_group.h"
#include "windows/business/overlays/business_floating_view_ability.h"
#include "windows/business/panel/business_panel_fixture.h"

namespace cr {
namespace {

class BusinessFloatingCanvasTest : public BusinessPanelTest {
protected:
    void SetUp() override {
        // The base goes first, since it prepares the game and its content, from which the camera
        // is then made.
        BusinessPanelTest::SetUp();
        Instantiate(GameContent().Template("city/camera"));
    }
    // The overlay is made by the ability at run time, so a business needs a moment of play before
    // this can find it.
    static BusinessFloatingCanvas& Overlay(const Business& business) {
        BusinessFloatingCanvas* overlay = business.GetAbility<BusinessFloatingViewAbility>()->Instance();
        Require(overlay != nullptr, "No overlay");
        return *overlay;
    }
    static float Alpha(const BusinessFloatingCanvas& overlay) { return overlay.GetComponent<CanvasGroup>()->Alpha(); }
};

TEST_F(BusinessFloatingCanvasTest, TheOverlayFollowsTheBusinessFromPlotToBuilding) {
    Business& bar = Make("bar");
    PlaySeconds(0.2);
    BusinessFloatingCanvas& overlay = Overlay(bar);
    EXPECT_EQ(overlay.CurrentState(), BusinessViewState::Hidden);
    EXPECT_EQ(Alpha(overlay), 0);

    // Exactly the price of the bar's first level.
    Wallet().SetCurrency(Cash(), 100, true);
    bar.GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness();
    PlaySeconds(0.6);
    EXPECT_EQ(overlay.CurrentState(), BusinessViewState::Building);
    EXPECT_EQ(Alpha(overlay), 1) << "the first construction's countdown shows";
    PlaySeconds(2);
    EXPECT_TRUE(Find(overlay, "buildingProgressObj").IsActiveInHierarchy()) << "shown whatever the finger does";
    // 2.6 of the 30 seconds have been played, so 27.4 are left and the fraction is cut.
    EXPECT_EQ(TextOf(overlay, "remaningBuidlingTimeLable"), "27s");

    PlaySeconds(28.5);
    EXPECT_EQ(overlay.CurrentState(), BusinessViewState::Default) << "the takings can be raised";
    EXPECT_EQ(TextOf(overlay, "levelLable"), "LVL.1");
    Wallet().SetCurrency(Cash(), 1000, true);
    auto& upgrade = *bar.GetAbility<BusinessUpgradeAbility>();
    // Raises the takings until they are refused. On level 1 their border is 2, and 1000 cash is
    // far more than two steps cost, so the border ends the loop. The service can't be raised on
    // this level, which leaves no parameter to buy.
    while (upgrade.TryUpgradeParameter(*bar.BusinessConfig->GetPart<BusinessParameterConfig>().Parameters[0])) {
    }
    EXPECT_EQ(overlay.CurrentState(), BusinessViewState::MaxParametersLevel);
    EXPECT_FALSE(Find(overlay, "upgradeAttention").IsActiveSelf()) << "the shop is not built";

    Built("shop", 1);
    // Built() empties the wallet at its end, so the 200 for the second level has to be set after
    // it.
    Wallet().SetCurrency(Cash(), 200, true);
    EXPECT_TRUE(Find(overlay, "upgradeAttention").IsActiveSelf());
    EXPECT_FALSE(Find(overlay, "buildingInfo").IsActiveSelf());
    PlaySeconds(1.5);
    EXPECT_TRUE(Find(overlay, "view").IsActiveSelf()) << "a level to buy keeps it up after the finger lifts";
}

}  // namespace
}  // namespace cr
