/*
 * Checks the life of an overlay that a unit's ability owns: it is made from a template into a UI
 * layer, switched with the ability, moved after a target in the world and destroyed with the unit.
 * A test view and ability record what they are told, so the tests can read it back. The UI root
 * and the camera have to exist before a unit is made, which the fixture sees to.
 */
#include "world/game_unit/floating_view_ability.h"

#include "engine/canvas/rect_transform.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"

namespace cr {

// An overlay that remembers what its owner told it.
class TestOverlayView : public FloatingView {
    REFLECTED(TestOverlayView, FloatingView)

public:
    // Records the switch instead of changing any visuals, so a test can read the last state the
    // ability asked for.
    void SetActiveView(bool isActive) override { IsShown = isActive; }

    bool IsShown = false;
    int Fillings = 0;
};
DESCRIBE(TestOverlayView) {}

class TestOverlayAbility : public FloatingViewAbility<TestOverlayView> {
    REFLECTED(TestOverlayAbility, FloatingViewAbility<TestOverlayView>)

private:
    // Counts the calls on the view itself: a value of 1 after many switches shows that the view
    // was set up a single time.
    void OnViewCreated(TestOverlayView& view) override { ++view.Fillings; }
};
DESCRIBE(TestOverlayAbility) {}

namespace {

class FloatingViewAbilityTest : public GameTest {
protected:
    FloatingViewAbilityTest()
        : GameTest({{"templates/test/overlay.jsonc", R"({ "RectTransform": { "Size": [100, 40] },
                        "FloatingCanvas": {}, "TestOverlayView": {} })"},
                    {"templates/test/unit.jsonc", R"({ "GameUnit": {}, "children": [
                        { "name": "head", "position": [0, 2, 0] },
                        { "name": "overlay", "TestOverlayAbility": { "ViewTemplate": "@test/overlay",
                          "Layer": "world_overlays", "Target": "head" } } ] })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        Service<IUIManager>().OnActivate();
        // The overlay follows a point in the world, and the camera is what gives that point a
        // place on the screen.
        Instantiate(GameContent().Template("city/camera"));
        Play(1);
    }
    static TestOverlayAbility& MakeUnit() {
        SceneObject& unit = Instantiate(GameContent().Template("test/unit"));
        return *unit.GetComponent<GameUnit>()->GetAbility<TestOverlayAbility>();
    }
};

TEST_F(FloatingViewAbilityTest, OneOverlayIsMadeOnFirstNeedAndSwitchedWithTheAbility) {
    TestOverlayAbility& ability = MakeUnit();
    // A bare object that serves as the key of the deactivation: the same address has to be passed
    // to add and to remove it.
    const Object hold;
    ability.AddDeactivator(&hold);  // off before it was ever on
    Play(1);
    TestOverlayView& view = ability.Instance();
    EXPECT_FALSE(view.IsShown);
    // The overlay must hang in the layer named by the ability's template, not under the unit.
    EXPECT_EQ(&view.GetTransform().Parent()->GetObject(),
              &Service<IUIManager>().Root()->Layer(&GameContent().Get<UILayerConfig>("world_overlays")).GetObject());

    for (int round = 0; round < 3; ++round) {
        ability.RemoveDeactivator(&hold);
        EXPECT_TRUE(view.IsShown);
        ability.AddDeactivator(&hold);
        EXPECT_FALSE(view.IsShown);
    }
    EXPECT_EQ(&ability.Instance(), &view);
    EXPECT_EQ(view.Fillings, 1);
}

TEST_F(FloatingViewAbilityTest, TheOverlayFollowsItsTargetStaysWhereItWasLeftAndDiesWithItsOwner) {
    TestOverlayAbility& ability = MakeUnit();
    Play(1);
    // Held by a handle, because the view is tested again after its destruction, when a plain
    // reference would dangle.
    Handle<TestOverlayView> view = &ability.Instance();
    auto& rect = *view->GetComponent<RectTransform>();
    const Vec2 first = rect.AnchoredPosition();
    SceneObject& unit = ability.Unit().GetObject();
    unit.GetTransform().SetPosition({3, 0, 0});
    Play(1);
    const Vec2 moved = rect.AnchoredPosition();
    // The target is a child of the unit, so moving the unit by 3 along x carries it and the
    // overlay to the right.
    EXPECT_GT(moved.x, first.x + 1);

    // The target goes but the unit stays, and the next move of the unit must no longer reach the
    // overlay.
    Destroy(unit.Find("head"));
    Play(1);
    unit.GetTransform().SetPosition({-3, 0, 0});
    Play(2);
    EXPECT_EQ(rect.AnchoredPosition(), moved) << "a lost target leaves the overlay where it was";

    Destroy(&unit);
    Play(1);
    EXPECT_FALSE(view) << "the overlay goes with its unit";
}

TEST_F(FloatingViewAbilityTest, AUnitOnItsWayOutMakesNoOverlayForItsLastSwitchOff) {
    TestOverlayAbility& ability = MakeUnit();
    Play(1);
    Service<IUIManager>().Root()->Destroy();  // the overlay goes with the UI root, as when the game ends
    Play(1);
    // Destroying the unit switches its ability off once more. With the root gone there is no layer
    // for an overlay, so that last switch must not ask for a new one.
    Destroy(&ability.Unit().GetObject());
    Play(1);
    EXPECT_FALSE(Service<IUIManager>().Root());
}

}  // namespace
}  // namespace cr
