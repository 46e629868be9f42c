/*
 * Checks the window that tells a player which businesses must be built before a locked one can be.
 * Panels are made from the conditions of the first upgrade step, in the order of the config, and
 * are then arranged on screen with the met ones last. A short list stands still and a longer one
 * scrolls.
 */
#include "windows/business/panel/business_conditions_window.h"

#include "business_panel_fixture.h"
#include "engine/canvas/controls/scroll_view.h"
#include "windows/business/panel/condition_panel.h"

namespace cr {
namespace {

using BusinessConditionsWindowTest = BusinessPanelTest;

TEST_F(BusinessConditionsWindowTest, PanelsNameWhatToBuildAndTheBuiltOnesGoLast) {
    Business& bar = Built("bar", 1);
    // Made but not built, so its condition stays unmet beside the bar's met one.
    Make("shop");
    Business& annex = Make("annex");
    PlaySeconds(0.2);
    auto& window = Open<BusinessConditionsWindow>(annex);
    ASSERT_EQ(window.CurrentPanels().size(), 2u);
    const ConditionPanel& needsBar = *window.CurrentPanels()[0];
    const ConditionPanel& needsShop = *window.CurrentPanels()[1];
    // A target of level 1 is shown as the bare name, while the shop's target of 3 is written out.
    EXPECT_EQ(TextOf(needsBar, "conditionText"), "Build: Brass Rail");
    EXPECT_EQ(TextOf(needsShop, "conditionText"), "Build: Corner Shop 3 lvl.");
    EXPECT_TRUE(Find(needsBar, "complete").IsActiveSelf());
    EXPECT_FALSE(Find(needsShop, "complete").IsActiveSelf());
    // CurrentPanels() keeps the config's order, so the place on screen has to be read from the
    // sibling index.
    EXPECT_GT(needsBar.GetObject().SiblingIndex(), needsShop.GetObject().SiblingIndex());
    EXPECT_FALSE(Find(window, "conditions").GetComponent<ScrollView>()->IsScrollable());
    EXPECT_EQ(TextOf(window, "functionText"), "");
    EXPECT_FALSE(Find(window, "productIcon").IsActiveSelf());
    (void)bar;

    Press(window, "okButton");
    PlaySeconds(0.6);
    EXPECT_FALSE(Service<IWindowManager>().IsOpen<BusinessConditionsWindow>());
}

TEST_F(BusinessConditionsWindowTest, FourConditionsScrollFromTheTop) {
    // The bar, the shop and the annex are never made in this test, and their conditions must still
    // get panels. The bar is asked for twice, at levels 1 and 2, and counts as two.
    Business& yard = Make("yard");
    PlaySeconds(0.2);
    auto& window = Open<BusinessConditionsWindow>(yard);
    EXPECT_EQ(window.CurrentPanels().size(), 4u);
    const ScrollView& scroll = *Find(window, "conditions").GetComponent<ScrollView>();
    EXPECT_TRUE(scroll.IsScrollable());
    EXPECT_EQ(scroll.Offset(), 0);
    EXPECT_EQ(TextOf(window, "functionText"), "FUNCTION: stores crates");
}

}  // namespace
}  // namespace cr
