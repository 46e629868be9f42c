/*
 * Drives a real upgrade window over businesses built in a running game and checks that its texts,
 * buttons and side panels follow the wallet, the purchases and the business on show. A test builds
 * a business, opens the window on it, then presses children found by path and reads the result,
 * playing time first where an animation or another window has to get through. One window can serve
 * several businesses in turn: Dispose ends the first showing and Initialize starts the next, and
 * several tests reuse the window this way to see that nothing is carried over.
 */
#include "windows/business/panel/business_upgrade_window.h"

#include "business_panel_fixture.h"
#include "economy/business/parameters/parameter_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "ui/elements/progress_bar.h"
#include "ui/highlights/ui_highlight.h"
#include "windows/business/panel/business_level_up_window.h"
#include "windows/business/panel/income_view.h"
#include "windows/business/panel/parameter_view.h"
#include "windows/business/workers/workers_view.h"

namespace cr {
namespace {

class BusinessUpgradeWindowTest : public BusinessPanelTest {
protected:
    static float Bar(const BusinessUpgradeWindow& window) {
        return Find(window, "progressBar").GetComponent<SmoothedBar>()->Value();
    }
    // Yields the sprite assigned to the image, to be compared by address with the one that the
    // content holds under a name.
    static const Sprite* Plate(const Component& window, std::string_view path) {
        return Find(window, path).GetComponent<Image>()->GetSprite();
    }
    // In the body the plain name Sprite means this function, so the type has to be written
    // cr::Sprite there.
    static const Sprite* Sprite(std::string_view name) { return &GameContent().Get<cr::Sprite>(std::string(name)); }
};

TEST_F(BusinessUpgradeWindowTest, RowsFollowPurchasesAndTheLevelUpButtonFollowsTheWallet) {
    Business& bar = Built("bar", 1);
    auto& window = Open<BusinessUpgradeWindow>(bar);
    // An ASSERT, since the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(window.ParameterViews().size(), 1u) << "the service is raised only from level 2";
    ParameterView& row = *window.ParameterViews()[0];
    EXPECT_EQ(TextOf(row, "nameLabel"), "Takings");
    EXPECT_EQ(TextOf(row, "levelLabel"), "lv. 1");
    EXPECT_EQ(TextOf(window, "title"), "Brass Rail");
    EXPECT_EQ(TextOf(window, "levelLabel"), "Level 1");
    EXPECT_FLOAT_EQ(Bar(window), 0);
    // The parameter is still below its border, so the level-up button is grey whatever the wallet
    // holds.
    EXPECT_EQ(Plate(window, "upgradeButton"), Sprite("button_grey"));
    EXPECT_FALSE(row.UpgradeButton().IsInteractable());

    Wallet().SetCurrency(Cash(), 30, true);
    EXPECT_TRUE(row.UpgradeButton().IsInteractable());
    EXPECT_EQ(TextOf(row, "price/amount"), "<color=#3DC33B>30</color>/10");
    EXPECT_FALSE(Find(row, "borderLabel").IsActiveSelf());
    // The first press costs 10, and as the two together empty a wallet of 30, the second costs 20.
    // They take the parameter from level 1 to level 3, which is its border at this business level:
    // the bar goes from 0 to 1.
    Press(row, "upgradeButton");
    Press(row, "upgradeButton");
    PlaySeconds(0.5);
    EXPECT_EQ(Wallet().GetCurrency(Cash()), 0);
    EXPECT_EQ(TextOf(row, "levelLabel"), "lv. 3");
    EXPECT_FLOAT_EQ(Bar(window), 1);
    EXPECT_FALSE(Find(row, "price").IsActiveSelf()) << "at the border";
    EXPECT_TRUE(Find(row, "borderLabel").IsActiveSelf()) << "the grey button says why";
    EXPECT_EQ(TextOf(row, "borderLabel"), "Level up for more");

    // The shop stands, so only the price holds the level back.
    Built("shop", 1);
    // The level's price lies above 150 and not above 200, so these two amounts stand on either
    // side of it. No frame is played between the wallet change and the checks, so the window has
    // to answer the change itself and not wait for an update. Going down after going up shows that
    // the badge is also taken away again.
    Wallet().SetCurrency(Cash(), 200, true);
    EXPECT_EQ(Find(window, "upgradeButton/icon").GetComponent<Image>()->ShownSprite(), Sprite("arrow_up"));
    EXPECT_TRUE(Find(window, "upgradeButton/badge").IsActiveSelf());
    Wallet().SetCurrency(Cash(), 150, true);
    EXPECT_EQ(Find(window, "upgradeButton/icon").GetComponent<Image>()->ShownSprite(), Sprite("upgrade"));
    EXPECT_FALSE(Find(window, "upgradeButton/badge").IsActiveSelf()) << "a falling wallet";

    // The wallet still holds 150, less than the price, and the level-up window opens all the same.
    // What opens it is the parameter at its border; money is no condition for looking at the
    // offer.
    window.TryOpenLevelUpWindow();
    PlaySeconds(0.6);
    EXPECT_TRUE(Service<IWindowManager>().IsOpen<BusinessLevelUpWindow>());
}

TEST_F(BusinessUpgradeWindowTest, ALevelUpPressIsRefusedWhileAParameterIsBelowItsBorder) {
    Business& bar = Built("bar", 1);
    auto& window = Open<BusinessUpgradeWindow>(bar);
    Press(window, "upgradeButton");
    // Time enough for a window to open, so that the check below means a refusal and not a window
    // still on its way.
    PlaySeconds(0.6);
    EXPECT_FALSE(Service<IWindowManager>().IsOpen<BusinessLevelUpWindow>());
    EXPECT_TRUE(Service<IWindowManager>().IsOpen<BusinessUpgradeWindow>());
}

// On its last level a business has nowhere to grow: no level-up is offered, and the mark says so.
TEST_F(BusinessUpgradeWindowTest, OnTheTopLevelTheMarkTakesTheLevelUpButtonsPlace) {
    Business& shop = Built("shop", 2);
    auto& window = Open<BusinessUpgradeWindow>(shop);
    EXPECT_TRUE(Find(window, "upgradeButton").IsActiveSelf());
    EXPECT_FALSE(Find(window, "topLevel").IsActiveSelf());

    // The window is closed before the level changes and opened afresh after it, so the checks
    // below read the new reference, top, and leave the old one alone.
    Service<IWindowManager>().CloseAllImmediate();
    PlaySeconds(0.6);
    shop.GetAbility<BusinessUpgradeAbility>()->CheatUpgradeBusinessToLevel(3);
    PlaySeconds(0.6);
    auto& top = Open<BusinessUpgradeWindow>(shop);
    EXPECT_FALSE(Find(top, "upgradeButton").IsActiveSelf());
    EXPECT_TRUE(Find(top, "topLevel").IsActiveSelf());
    EXPECT_EQ(TextOf(top, "topLevel"), "TOP LEVEL");
    // The button is hidden by now, so the call goes straight to the method: the refusal must sit
    // there and not just in the button's visibility.
    top.TryOpenLevelUpWindow();
    PlaySeconds(0.6);
    EXPECT_FALSE(Service<IWindowManager>().IsOpen<BusinessLevelUpWindow>()) << "a quest's go-to offers nothing either";
}

TEST_F(BusinessUpgradeWindowTest, AWindowShownAgainKeepsNothingOfTheBusinessBefore) {
    Business& bar = Built("bar", 2);
    Business& shop = Built("shop", 1);
    auto& window = Open<BusinessUpgradeWindow>(bar);
    EXPECT_EQ(window.ParameterViews().size(), 2u);
    EXPECT_EQ(TextOf(window, "title"), "Brass Rail");

    // Dispose comes before the second Initialize, because the rows and subscriptions of the bar
    // have to go before the shop is shown.
    window.Dispose();
    window.Initialize({&shop});
    PlaySeconds(0.2);
    EXPECT_TRUE(window.ParameterViews().empty());
    // The list of views being empty is not enough: the row objects themselves must have left the
    // container, or the bar's rows would still be drawn under the shop's title.
    EXPECT_EQ(Find(window, "parameterViewContainer").GetTransform().GetObject().Children().size(), 0u);
    EXPECT_EQ(TextOf(window, "title"), "Corner Shop");
    // With no parameters there is none below its border, so the bar counts as full and not as
    // empty.
    EXPECT_FLOAT_EQ(Bar(window), 1) << "nothing to raise";
    EXPECT_EQ(Find(window, "upgradeButton/icon").GetComponent<Image>()->ShownSprite(), Sprite("arrow_up"))
        << "a free step with nothing to raise first";

    // The bar's parameters no longer reach the window.
    Wallet().SetCurrency(Cash(), 1000, true);
    // An upgrade of the bar, with money enough for it, while the window shows the shop. A
    // subscription left over from the first showing would be called here.
    bar.GetAbility<BusinessUpgradeAbility>()->TryUpgradeParameter(
        *bar.BusinessConfig->GetPart<BusinessParameterConfig>().Parameters[0]);
    EXPECT_EQ(TextOf(window, "title"), "Corner Shop");
}

TEST_F(BusinessUpgradeWindowTest, ArrowsStepThroughTheBuiltBusinessesOfTheGroup) {
    Business& bar = Built("bar", 1);
    // The annex is made but not built, so it must not count as a neighbour.
    Make("annex");
    auto& window = Open<BusinessUpgradeWindow>(bar);
    EXPECT_EQ(window.TryGetNeighbour(1), nullptr) << "one built business";
    EXPECT_FALSE(Find(window, "arrowRightButton").IsActiveSelf());

    Business& shop = Built("shop", 1);
    // The shop was built while the window was open; showing the bar again makes the arrows take it
    // into account.
    window.Dispose();
    window.Initialize({&bar});
    // The steps wrap around: of two built businesses, the other one is the neighbour in both
    // directions.
    EXPECT_EQ(window.TryGetNeighbour(1), &shop);
    EXPECT_EQ(window.TryGetNeighbour(-1), &shop);
    EXPECT_TRUE(Find(window, "arrowLeftButton").IsActiveSelf());
    Press(window, "arrowRightButton");
    EXPECT_EQ(window.Business(), &shop);
    EXPECT_EQ(TextOf(window, "title"), "Corner Shop");
    Press(window, "arrowLeftButton");
    EXPECT_EQ(window.Business(), &bar);
    // Back at the bar after two switches there is one row again, so the rows have not piled up.
    EXPECT_EQ(window.ParameterViews().size(), 1u);
}

// A hospital tells its beds in use, the crew recovering anywhere and how long a treatment takes.
TEST_F(BusinessUpgradeWindowTest, TheHospitalPanelShowsItsBedsThePatientsAndTheTreatment) {
    Business& clinic = Built("clinic", 1);
    auto& window = Open<BusinessUpgradeWindow>(clinic);
    EXPECT_TRUE(Find(window, "hospitalPanel").IsActiveSelf());
    EXPECT_FALSE(Find(window, "housePanel").IsActiveSelf());
    EXPECT_EQ(TextOf(window, "hospitalPanel/beds/amount"), "0/0");
    EXPECT_EQ(TextOf(window, "hospitalPanel/recovering/amount"), "0");
    EXPECT_EQ(TextOf(window, "hospitalPanel/speed/amount"), "20");
}

// The house's bonus counts once its parameter has been raised, and then adds what the curve gives on its level.
TEST_F(BusinessUpgradeWindowTest, TheHousePanelShowsTheCrewItHoldsAndWhatItAddsToIncome) {
    Business& house = Built("house", 1);
    auto& window = Open<BusinessUpgradeWindow>(house);
    EXPECT_TRUE(Find(window, "housePanel").IsActiveSelf());
    EXPECT_FALSE(Find(window, "incomeView").IsActiveSelf());
    EXPECT_EQ(TextOf(window, "housePanel/crew/amount"), "4");
    // The parameter stands on level 1 here, which does not count as raised, so the bonus is 0 and
    // not the curve's first value.
    EXPECT_EQ(TextOf(window, "housePanel/bonus/amount"), "+0%");
    Wallet().SetCurrency(Cash(), 20, true);
    ASSERT_EQ(window.ParameterViews().size(), 1u);
    Press(*window.ParameterViews()[0], "upgradeButton");
    EXPECT_EQ(TextOf(window, "housePanel/bonus/amount"), "+25%");
    // The text shows the whole bonus and not the last step: the second raise adds 20 points to the
    // 25 of the first.
    Press(*window.ParameterViews()[0], "upgradeButton");
    EXPECT_EQ(TextOf(window, "housePanel/bonus/amount"), "+45%");

    // The level is raised through the ability, past the window, so the window is shown again
    // before the crew is read; it grows from 4 to 6.
    house.GetAbility<BusinessUpgradeAbility>()->UpgradeOneLevel();
    window.Dispose();
    window.Initialize({&house});
    EXPECT_EQ(TextOf(window, "housePanel/crew/amount"), "6");

    Business& bar = Built("bar", 1);
    // The house panel was on for the house, so the bar has to switch it off and cannot rely on a
    // hidden default.
    window.Dispose();
    window.Initialize({&bar});
    EXPECT_FALSE(Find(window, "housePanel").IsActiveSelf());
}

TEST_F(BusinessUpgradeWindowTest, AWorkCycleOfAMinuteOrMoreKeepsItsMinutes) {
    // Below 60 seconds the text keeps hundredths, from 60 on it drops them, and the hour appears
    // when there is one: 3725 is 3600 + 2 * 60 + 5, so "1h 2m 05s". Seconds are padded to two
    // digits, minutes and hours are not.
    for (const auto& [seconds, text] :
         {std::pair{2.5f, "02.50s"}, {59.5f, "59.50s"}, {60.0f, "1m 00s"}, {90.0f, "1m 30s"}, {3725.0f, "1h 2m 05s"}}) {
        EXPECT_EQ(IncomeView::CycleTimeText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace cr

namespace cr {
namespace {

// A button without a highlight reference, or whose highlight has lost its target, counts as not
// glowing; the chain stops at the first null, so the test may ask before any hint was given.
bool Glows(const Button& button) {
    const auto* reference = button.GetComponent<HighlightReference>();
    return reference && reference->Highlight && reference->Highlight->Target;
}

// The quests' go-to points at one button; the press of that button ends the glow, and a parameter at its border
// needs none.
TEST_F(BusinessUpgradeWindowTest, AHintGlowsOnItsButtonUntilThatButtonIsPressed) {
    Business& bar = Built("bar", 1);
    auto& window = Open<BusinessUpgradeWindow>(bar);
    ParameterView& row = *window.ParameterViews()[0];
    window.HighlightParameterUpgradeButton(*row.ParameterConfig());
    PlaySeconds(0.1);
    EXPECT_TRUE(Glows(row.UpgradeButton()));

    window.HighlightUpgradeButton();
    PlaySeconds(0.1);
    EXPECT_TRUE(Glows(window.UpgradeButton()));
    // The parameter is below its border, so this press opens no level-up window, yet it still ends
    // the glow.
    Press(window, "upgradeButton");
    PlaySeconds(0.1);
    EXPECT_FALSE(Glows(window.UpgradeButton()));

    // The two presses spend the 30 and bring the parameter to its border, as in the first test, so
    // the hint that follows has nothing to point at.
    Wallet().SetCurrency(Cash(), 30, true);
    Press(row, "upgradeButton");
    Press(row, "upgradeButton");
    PlaySeconds(0.5);
    window.HighlightParameterUpgradeButton(*row.ParameterConfig());
    // The bar takes no workers and so has no add button on show; the call must get through without
    // one.
    window.HighlightWorkersViewAddButton();
    PlaySeconds(0.1);
    EXPECT_FALSE(Glows(row.UpgradeButton())) << "at the border";
}

TEST_F(BusinessUpgradeWindowTest, ABusinessThatTakesWorkersShowsItsPlacesAndItsAddButtonTakesAHint) {
    Business& staffed = Built("staffed", 1);
    auto& window = Open<BusinessUpgradeWindow>(staffed);
    ASSERT_NE(window.WorkersView(), nullptr);
    EXPECT_TRUE(Find(window, "workersPanel").IsActiveSelf());
    window.HighlightWorkersViewAddButton();
    PlaySeconds(0.1);
    EXPECT_TRUE(Glows(window.WorkersView()->AddButton()));
    // The click is invoked on the button itself, since the view hands it out and no path is
    // needed.
    window.WorkersView()->AddButton().Clicked.Invoke();
    PlaySeconds(0.1);
    EXPECT_FALSE(Glows(window.WorkersView()->AddButton()));

    window.Dispose();
    window.Initialize({&Built("bar", 1)});
    PlaySeconds(0.2);
    EXPECT_FALSE(Find(window, "workersPanel").IsActiveSelf()) << "the bar takes none";
}

}  // namespace
}  // namespace cr
