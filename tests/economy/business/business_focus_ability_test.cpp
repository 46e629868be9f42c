/*
 * Checks which window a focused business opens, where the camera goes and what it returns to when
 * the window closes. A focus flies the camera to the business and opens a window chosen from the
 * state of its building, conditions and upgrade; closing the window can send the camera back to a
 * kept view. States build on each other within a test, so the order of focuses, closes and
 * upgrades matters. A second fixture on the same base checks abilities that switch on and off as
 * the zoom crosses a border.
 */
#include "economy/business/focus/business_focus_ability.h"

#include "business_focus_test.h"
#include "economy/business/representation/business_preview_ability.h"
#include "economy/business/representation/business_representation_ability.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "windows/business/business_passive_income_window.h"
#include "windows/business/business_skip_upgrade_window.h"
#include "windows/business/business_unlock_window.h"
#include "windows/business/panel/business_conditions_window.h"
#include "windows/business/panel/business_upgrade_window.h"

namespace cr {
namespace {

class BusinessFocusAbilityTest : public BusinessFocusTest {
protected:
    static BusinessFocusAbility& FocusOf(const Business& business) {
        return *business.GetAbility<BusinessFocusAbility>();
    }
    // Focuses and waits for the flight.
    void Focus(const Business& business) {
        // The task is kept to show that the flight ends within the second. A focus that is refused
        // also counts as finished, so the callers check the windows too.
        const Task<> focus = FocusOf(business).Focus();
        PlaySeconds(1);
        EXPECT_TRUE(focus.IsFinished());
    }
    void Tap(const Business& business) {
        const Vec2 point(CameraOf().Camera->WorldToScreenPoint(business.GetTransform().Position()));
        System<Input>().QueueTouchDown(0, point);
        Play(1);
        // Released on a later frame and at the same point, so the press reads as a tap and not a
        // drag.
        System<Input>().QueueTouchUp(0, point);
        Play(1);
    }
    static std::vector<std::string> OpenWindows() {
        std::vector<std::string> open;
        // The names come out in this list's order, not the order of opening, and a window of
        // another type isn't noticed.
        for (const Type* type : {&BusinessSkipUpgradeWindow::StaticType(), &BusinessUnlockWindow::StaticType(),
                                 &BusinessPassiveIncomeWindow::StaticType(), &BusinessUpgradeWindow::StaticType(),
                                 &BusinessConditionsWindow::StaticType()}) {
            if (Windows().IsOpen(*type)) {
                open.push_back(type->Name());
            }
        }
        return open;
    }
    void CloseAll() {
        // Closes without the windows' buttons, then waits so that whatever the close sets off is
        // over before the next focus.
        Windows().CloseAllImmediate();
        PlaySeconds(1);
    }
};

TEST_F(BusinessFocusAbilityTest, TheFocusOpensTheWindowThatFitsTheBusiness) {
    Business& shop = Build("shop", {20, 0, 0});
    Business& annex = Build("annex", {-20, 0, 0});
    PlaySeconds(0.2);
    Focus(shop);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("BusinessUnlockWindow")) << "open and not built";

    // The shop itself serves as the key for the deactivator, and the same pointer has to be handed
    // back to bring the building on again.
    shop.GetAbility<BusinessRepresentationAbility>()->AddDeactivator(&shop);
    CloseAll();
    Focus(shop);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("BusinessConditionsWindow")) << "its building is not shown";
    CloseAll();
    Focus(annex);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("BusinessConditionsWindow")) << "its conditions are not met";

    CloseAll();
    shop.GetAbility<BusinessRepresentationAbility>()->RemoveDeactivator(&shop);
    // Starts the construction and leaves it running; ResetUpgradeTime(0) further down ends the
    // wait, and the frames after it let the level arrive.
    shop.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    Focus(shop);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("BusinessSkipUpgradeWindow"));

    CloseAll();
    shop.GetAbility<BusinessUpgradeAbility>()->ResetUpgradeTime(0);
    PlaySeconds(0.3);
    Focus(shop);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("BusinessUpgradeWindow")) << "built";
    BusinessUpgradeWindow* panel = &Shown<BusinessUpgradeWindow>();
    Focus(shop);
    EXPECT_EQ(&Shown<BusinessUpgradeWindow>(), panel) << "a second focus turns the open panel, and opens no other";

    CloseAll();
    // Unlike the shop, which goes from the unlock to the skip window, the stand opens the same
    // window in both states.
    Business& stand = BuildRaised("stand", 0, {0, 0, 20});
    Focus(stand);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("BusinessPassiveIncomeWindow")) << "open and not built";
    stand.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    PlaySeconds(0.2);
    Focus(stand);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("BusinessPassiveIncomeWindow")) << "under construction";
}

TEST_F(BusinessFocusAbilityTest, OnlyAFocusThatOpensALastingWindowKeepsTheViewThatTheWindowsCloseReturnsTo) {
    Business& shop = Build("shop", {20, 0, 0});
    std::vector<bool> focusChanges;
    FocusOf(shop).ChangeFocusAction.AddListener(&shop, [&](bool isInFocus) { focusChanges.push_back(isInFocus); });
    PlaySeconds(0.2);
    // The zooms below are measured against this start, so the test stops if it differs.
    ASSERT_EQ(Zoom(), 10);

    Focus(shop);
    EXPECT_EQ(Zoom(), 6) << "the camera's own focus zoom";
    Press<BusinessUnlockWindow>("closeButton");
    PlaySeconds(1);
    EXPECT_EQ(Zoom(), 10);
    EXPECT_THAT(focusChanges, testing::ElementsAre(true, false));

    shop.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    // 12 is neither the kept 10 nor the focus zoom of 6, so the zoom after the close shows which
    // view was restored.
    CameraOf().GetAbility<CameraZoomAbility>()->SetZoom(12);
    PlaySeconds(0.2);
    Focus(shop);
    EXPECT_EQ(Zoom(), 6);
    Press<BusinessSkipUpgradeWindow>("closeButton");
    PlaySeconds(1);
    EXPECT_EQ(Zoom(), 10) << "back to the view that the unlock window's focus kept, not to 12";
    EXPECT_THAT(focusChanges, testing::ElementsAre(true, false, true, false));
}

// The business stands in the city that its panel leaves in sight, between the panel and the HUD's bar, and the close
// goes back to the view that the focus kept.
TEST_F(BusinessFocusAbilityTest, APanelFramesItsBusinessAboveItselfAndItsCloseReturnsToTheViewBefore) {
    Business& shop = Build("shop", {20, 0, 0});
    shop.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    shop.GetAbility<BusinessUpgradeAbility>()->ResetUpgradeTime(0);
    PlaySeconds(0.3);
    // Comes once the shop is up, as the annex's conditions depend on the shop; otherwise its focus
    // wouldn't open the upgrade window.
    Business& annex = Build("annex", {-20, 0, 0});
    annex.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    annex.GetAbility<BusinessUpgradeAbility>()->ResetUpgradeTime(0);
    PlaySeconds(0.3);
    const float before = Zoom();
    for (Business* business : {&shop, &annex}) {
        const char* name = business == &shop ? "shop" : "annex";
        Focus(*business);
        PlaySeconds(1);
        const Rect panel = RectTransform::Of(*Shown<BusinessUpgradeWindow>().GetObject().Find("panel")).ScreenRect();
        const Vec2 shown(CameraOf().Camera->WorldToScreenPoint(business->GetTransform().Position()));
        const Vec2 screen = CameraOf().Camera->PixelSize();
        // Screen y grows upwards, so this asks for a point above the panel's top edge. On a screen
        // 1000 pixels high, the next check keeps it under 920, clear of the bar.
        EXPECT_GT(shown.y, panel.Max().y) << name;
        EXPECT_LT(shown.y, screen.y * 0.92f) << name;
        EXPECT_NEAR(shown.x, screen.x / 2, 1) << name;
        Press<BusinessUpgradeWindow>("closeButton");
        PlaySeconds(1);
        EXPECT_EQ(Zoom(), before) << name;
    }
}

TEST_F(BusinessFocusAbilityTest, ATapReachesOnlyABusinessThatItsStateLetsBeTappedAndNotDuringAFlight) {
    // Both on the camera's line of sight, the annex nearer.
    Business& shop = Build("shop", {4, 0, 4});
    Business& annex = Build("annex", {-4, 0, -4});
    PlaySeconds(0.2);
    Tap(annex);
    PlaySeconds(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty()) << "hidden";

    Tap(shop);
    EXPECT_EQ(OpenWindows().size(), 1u);
    CloseAll();

    // The shop is built, which shows the annex; a focus during the flight to the annex does nothing.
    shop.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    shop.GetAbility<BusinessUpgradeAbility>()->ResetUpgradeTime(0);
    PlaySeconds(0.3);
    Tap(annex);
    PlaySeconds(1);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("BusinessUnlockWindow"));
    CloseAll();
    Focus(shop);
    CloseAll();
    // From afar, as a flight to the zoom that the camera has ends at once.
    CameraOf().GetAbility<CameraZoomAbility>()->SetZoom(10);
    PlaySeconds(0.2);
    FocusOf(annex).Focus();
    // No frame has run since the call, so a finished task means that the focus was refused.
    EXPECT_TRUE(FocusOf(shop).Focus().IsFinished()) << "during the flight";
    PlaySeconds(1);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("BusinessUnlockWindow"));
    // The title tells whose window it is: the annex's, whose flight was not cut off.
    EXPECT_EQ(Shown<BusinessUnlockWindow>().GetObject().Find("title")->GetComponent<Label>()->PlainText(), "Annex");
}

// Three roofs that the active state holds on, each with a switch: above the border, below it, always.
constexpr const char* Roofs = R"(,
    { "name": "high", "BusinessActivateRoofAbility": { "root": "highRoof" }, "CameraZoomActivator": { "condition": "High" },
      "children": [ { "name": "highRoof" } ] },
    { "name": "low", "BusinessActivateRoofAbility": { "root": "lowRoof" }, "CameraZoomActivator": { "condition": "Low" },
      "children": [ { "name": "lowRoof" } ] },
    { "name": "any", "BusinessActivateRoofAbility": { "root": "anyRoof" }, "CameraZoomActivator": { "condition": "Null" },
      "children": [ { "name": "anyRoof" } ] } )";

class CameraZoomActivatorTest : public BusinessFocusTest {
protected:
    CameraZoomActivatorTest()
        : BusinessFocusTest(
              {{"templates/test/roofs.jsonc", BusinessTemplate("test_shop", Roofs, R"(, "high", "low", "any")")}}) {}

    // Asks the abilities and not the roof objects, and joins the names in a fixed order, so the
    // result compares as one string such as "high any".
    static std::string RoofsOn(const Business& business) {
        std::string shown;
        for (const char* roof : {"high", "low", "any"}) {
            if (business.GetObject().Find(roof)->GetComponent<BusinessActivateRoofAbility>()->IsActive()) {
                shown += shown.empty() ? roof : std::string(" ") + roof;
            }
        }
        return shown;
    }
};

TEST_F(CameraZoomActivatorTest, AnAbilityIsOnAboveOrBelowTheZoomBorderAsItsActivatorAsks) {
    // The camera and the street come after the business, as they may in a location's scene.
    Destroy(&CameraOf().GetObject());
    Destroy(Scenes().FindObject("street"));
    // Lets the destruction finish, so the business starts with no camera.
    Play(1);
    Business& business = Build("roofs");
    PlaySeconds(0.2);
    // Even the roof with the Null condition waits for a camera.
    EXPECT_EQ(RoofsOn(business), "") << "with no camera";
    Instantiate(GameContent().Template("test/camera"));
    Instantiate(GameContent().Template("test/street"));
    Play(2);
    EXPECT_EQ(RoofsOn(business), "high any") << "the largest zoom, 10";

    // The zooms sit on both sides of the border and on it: at 6 Low holds, at 12 High, and at 8
    // both do, so the border belongs to either side. The Null roof is on throughout.
    for (const auto& [zoom, shown] : {std::pair{6.0f, "low any"}, {8.0f, "high low any"}, {12.0f, "high any"}}) {
        CameraOf().GetAbility<CameraZoomAbility>()->SetZoom(zoom);
        Play(2);
        EXPECT_EQ(RoofsOn(business), shown) << zoom;
    }
}

}  // namespace
}  // namespace cr
