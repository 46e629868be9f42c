/*
 * Drives the camera with simulated fingers and a mouse wheel and checks its position, zoom and
 * state. Input and direct writes to the calculator set a target, and the camera takes it up as
 * frames are stepped, so the tests step before they read the pivot or the zoom. LoadCity gives the
 * usual scene with bounds; the first test starts from a bare one instead.
 */
#include "world/camera/camera_active_ability.h"
#include "world/camera/camera_move_ability.h"
#include "world/camera/camera_test.h"
#include "world/camera/camera_zoom_ability.h"

namespace cr {

DESCRIBE(TestLocationBounds) {
    FIELD(_xMin);
    FIELD(_xMax);
    FIELD(_zMin);
    FIELD(_zMax);
}

namespace {

using CameraControlsTest = CameraTest;

TEST_F(CameraControlsTest, TheCameraWaitsForBoundsThenTakesTheirTurnAndTheLargestZoom) {
    LoadCity();
    Scenes().LoadNow("bare");
    Step();
    // A complete drag and a turn of the wheel, neither of which may leave a trace while there are
    // no bounds, nor be made up for once they arrive.
    Down(Centre);
    Move(Centre + Vec2(0, 100));
    Move(Centre + Vec2(0, 200));
    Up(Centre + Vec2(0, 200));
    _input.QueueWheel(Centre, 3);
    Step(10);
    EXPECT_FALSE(Calculator().IsReady());
    EXPECT_THAT(Pivot(), Near(Vec3(0)));
    EXPECT_EQ(Zoom(), 1);

    Instantiate(GameContent().Template("location"));
    Step();
    EXPECT_TRUE(Calculator().IsReady());
    // The zoom goes from 1 straight to 10 in a single step, without a glide.
    EXPECT_EQ(Zoom(), 10);
    EXPECT_THAT(CameraOf().GetTransform().Forward(), Near(Euler(0, 45, 0) * WorldForward));
}

// At zoom 10 the view is 11.25 wide and 28.28 deep on the ground, so the pivot keeps 5.625 from the sides and
// 14.14 from the ends.
TEST_F(CameraControlsTest, TheTargetIsKeptOnTheGroundOfTheBoundsWithTheViewInside) {
    LoadCity();
    struct Case {
        Vec3 Target;
        Vec3 Expected;
    };
    // The limits are the bounds less half the view: 50 - 5.625 = 44.375 to the sides and 80 -
    // 14.142 = 65.858 to the ends. The first target lies inside and only loses its height.
    for (const auto& [target, expected] :
         {Case{{10, 5, 10}, {10, 0, 10}}, Case{{100, 0, 0}, {44.375f, 0, 0}},
          Case{{-100, -3, -100}, {-44.375f, 0, -65.858f}}, Case{{0, 0, 70}, {0, 0, 65.858f}}}) {
        // The cases are written along the sides of the bounds, which are turned against the
        // world's axes; World and Local convert there and back.
        Calculator().CurrentPosition = World(target);
        Step();
        EXPECT_THAT(Local(Pivot()), Near(expected)) << target.x << " " << target.z;
    }

    Calculator().CanClampPosition = false;
    Calculator().CurrentPosition = World({100, 0, 0});
    Step();
    EXPECT_THAT(Local(Pivot()), Near(Vec3(100, 0, 0)));
    // No new target is given: switching the clamp on is enough to bring the camera back at the
    // next step.
    Calculator().CanClampPosition = true;
    Step();
    EXPECT_THAT(Local(Pivot()), Near(Vec3(44.375f, 0, 0)));
}

TEST_F(CameraControlsTest, TheZoomIsReportedInTheFramesInWhichItChanges) {
    LoadCity();
    int changes = 0;
    Calculator().ZoomChangedAction.AddListener(&CameraOf(), [&] { ++changes; });
    // A step without a change, like the two after the new zoom is reached, must not be reported;
    // only the one that goes to 12 counts.
    Step();
    Calculator().CurrentZoom = 12;
    Step();
    EXPECT_EQ(Zoom(), 12);
    Step(2);
    EXPECT_EQ(changes, 1);
}

TEST_F(CameraControlsTest, TheGroundFollowsTheFingerAndRunsOnWhenItIsLifted) {
    LoadCity();
    Down(Centre);
    Move(Centre + Vec2(0, 10));
    // Taken after the first short move, so it is the ground point the finger holds from then on.
    const Vec3 grabbed = GroundUnder(Centre + Vec2(0, 10));
    Move(Centre + Vec2(30, 80));
    Move(Centre + Vec2(30, 80));
    Move(Centre + Vec2(30, 80));
    EXPECT_EQ(State(), "drag");
    EXPECT_THAT(GroundUnder(Centre + Vec2(30, 80)), Near(grabbed));

    // The lift comes right after a move, so the ground runs on, slowing by half in every frame.
    Move(Centre + Vec2(30, 120));
    Up(Centre + Vec2(30, 120));
    std::vector<float> steps;
    // With steps of 0.4, 0.2 and 0.1 both ratios would be 0.5. The first step is left out of the
    // ratios, and the 0.1 check makes sure there is a real movement to divide by.
    for (int frame = 0; frame < 4; ++frame) {
        const Vec3 before = Pivot();
        Step();
        steps.push_back(glm::distance(before, Pivot()));
    }
    EXPECT_EQ(State(), "idle");
    EXPECT_GT(steps[1], 0.1f);
    EXPECT_NEAR(steps[2] / steps[1], 0.5f, 0.01f);
    EXPECT_NEAR(steps[3] / steps[2], 0.5f, 0.01f);

    // Two fingers stop it at once.
    Down({200, 300}, 1);
    Down({340, 300}, 2);
    // Taken once both fingers are down; any rest of the run would show in the next three steps.
    const Vec3 stopped = Pivot();
    Step(3);
    EXPECT_EQ(State(), "pinch");
    EXPECT_THAT(Pivot(), Near(stopped));
}

TEST_F(CameraControlsTest, ADragThatStartsOnTheUITakesTheCameraOnlyOnceItLeavesIt) {
    // The text starts with a comma because it is added to the scene's existing list of objects.
    // The drag is on the panel up to y 300 and off it by y 600.
    LoadCity(R"(, { "name": "hud", "Canvas": {}, "children": [
        { "name": "panel", "RectTransform": { "Anchor": "StretchBottom", "Size": [0, 1389] }, "Graphic": {} } ] })");
    Down({270, 100});
    Move({270, 200});
    Move({270, 300});
    EXPECT_EQ(State(), "idle");
    EXPECT_THAT(Pivot(), Near(Vec3(0)));
    Move({270, 600});
    Move({270, 700});
    Step(2);
    EXPECT_EQ(State(), "drag");
    EXPECT_GT(glm::length(Pivot()), 1);
}

TEST_F(CameraControlsTest, APinchZoomsTowardsItsMiddleWithinItsLimitsAndSpringsBack) {
    LoadCity();
    const Vec3 middle = GroundUnder({270, 700});
    // The zoom aimed at, which changes at once, as opposed to Zoom(), which the camera shows.
    const auto target = [this] { return Calculator().CurrentZoom; };
    Down({170, 700}, 1);
    Down({370, 700}, 2);
    EXPECT_EQ(State(), "pinch");
    // The fingers go from 200 to 250 pixels apart, and the zoom from 10 to 5, that is 0.1 for each
    // pixel. The position moves towards the middle by the same 5. The next 50 pixels would give 0
    // but stop at 4.
    Move({420, 700}, 2);
    EXPECT_EQ(target(), 5);
    EXPECT_THAT(Calculator().CurrentPosition, Near(Normalized(middle) * 5.0f));
    Move({470, 700}, 2);
    EXPECT_EQ(target(), 4);

    // Closing from 300 to 50 pixels would add 25 to the zoom; it stops at 14, beyond the resting
    // limit of 10.
    Move({220, 700}, 2);
    EXPECT_EQ(target(), 14);
    Up({220, 700}, 2);
    Up({170, 700}, 1);
    using Frame = std::pair<float, std::string>;
    std::vector<Frame> frames;
    // Each entry is noted before its step. The zoom comes back by 1 a frame, from 13 to 10, and
    // the state turns idle only in the frame after 10 is reached.
    for (int frame = 0; frame < 6; ++frame) {
        frames.emplace_back(target(), State());
        Step();
    }
    EXPECT_THAT(frames, testing::ElementsAre(Frame{13, "pinch"}, Frame{12, "pinch"}, Frame{11, "pinch"},
                                             Frame{10, "pinch"}, Frame{10, "idle"}, Frame{10, "idle"}));
    EXPECT_EQ(Zoom(), 10);
}

TEST_F(CameraControlsTest, TheMouseWheelZoomsInAndOut) {
    LoadCity();
    _input.QueueWheel(Centre, 1);
    // Enough frames for the zoom to settle before it is compared.
    Step(30);
    const float zoomedIn = Zoom();
    EXPECT_LT(zoomedIn, 8);
    EXPECT_EQ(State(), "idle");
    _input.QueueWheel(Centre, -1);
    Step(30);
    EXPECT_GT(Zoom(), zoomedIn + 2);
}

TEST_F(CameraControlsTest, AWindowOverTheWorldStopsTheDrawingButNotTheDragging) {
    LoadCity();
    const Object window;
    auto& active = *CameraOf().GetAbility<CameraActiveAbility>();
    // The window serves only as a key: the same pointer has to be given back to lift the block.
    active.AddDeactivator(&window);
    EXPECT_FALSE(Eye().IsEnabled());
    Down(Centre);
    Move(Centre + Vec2(0, 10));
    Move(Centre + Vec2(0, 100));
    Step(2);
    EXPECT_GT(glm::length(Pivot()), 1);
    active.RemoveDeactivator(&window);
    EXPECT_TRUE(Eye().IsEnabled());
}

}  // namespace
}  // namespace cr
