/*
 * Checks flights to a point, following, and locks, mostly through CameraExtensions. A flight is a
 * task that locks the camera, moves the view frame by frame and frees the camera when it ends, so
 * the tests keep the task and look at it between waits. The lock shows in the camera's state
 * machine, which is inactive while anyone holds one. Whether Unfocus also restores the place
 * depends on a flag that the fixture passes down.
 */
#include "engine/physics/collider.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_focus_ability.h"
#include "world/camera/camera_follow_ability.h"
#include "world/camera/camera_lock_ability.h"
#include "world/camera/camera_test.h"

namespace cr {
namespace {

class CameraFocusTest : public CameraTest {
protected:
    explicit CameraFocusTest(bool returnPosition = false) : CameraTest(returnPosition) {}

    CameraFocusAbility& Focus() const { return *CameraOf().GetAbility<CameraFocusAbility>(); }
    // Nothing is asked of the lock itself: a locked camera is one whose state machine has been
    // switched off.
    bool IsLocked() const { return !CameraOf().GetAbility<CameraStateMachine>()->IsActive(); }
    // A drag that would move the camera by several metres if it were free.
    void TryDragging() {
        // The finger is lifted again at the end, so no open gesture is left to act once the camera
        // is free.
        Down(Centre);
        Move(Centre + Vec2(0, 10));
        Move(Centre + Vec2(0, 200));
        Up(Centre + Vec2(0, 200));
    }
};

TEST_F(CameraFocusTest, AFlightLocksTheCameraFramesThePointAtTheFocusZoomAndUnfocusRestoresTheZoom) {
    LoadCity();
    const Vec3 point = World({10, 0, 20});
    std::string events;
    Focus().StartFocusAction.AddListener(&CameraOf(), [&] { events += "start "; });
    Focus().EndFocusAction.AddListener(&CameraOf(), [&] { events += "end "; });

    // With -1 no zoom is given and the flight ends at 6. The final true saves the present view,
    // which Unfocus needs below.
    const Task<> flight = CameraExtensions::Focus(&CameraOf(), point, ScreenPoint::Center, -1, true);
    EXPECT_FALSE(CameraExtensions::CanFocus(&CameraOf()));
    TryDragging();
    EXPECT_TRUE(flight.IsRunning() && IsLocked());
    Wait(0.6);
    EXPECT_TRUE(flight.IsFinished());
    EXPECT_EQ(events, "start end ");
    EXPECT_TRUE(CameraExtensions::CanFocus(&CameraOf()) && !IsLocked());
    // Landing exactly on the point also shows that the drag during the flight had no effect.
    EXPECT_THAT(Pivot(), Near(point));
    EXPECT_NEAR(Zoom(), 6, 0.01f);

    const Task<> back = CameraExtensions::Unfocus(&CameraOf());
    Wait(0.6);
    EXPECT_TRUE(back.IsFinished());
    EXPECT_NEAR(Zoom(), 10, 0.01f);
    // This fixture does not ask for the position back, so only the zoom returns from 6 to 10.
    EXPECT_THAT(Pivot(), Near(point));
}

TEST_F(CameraFocusTest, AFlightToThePresentZoomEndsAtItsFirstTestWhileTheMoveGlidesOn) {
    LoadCity();
    const Vec3 point = World({10, 0, 20});
    // The end of a flight is judged by the zoom. Here it is already reached, so the task finishes
    // and unlocks after one step, while the pivot is still on its way.
    const Task<> flight = CameraExtensions::Focus(&CameraOf(), point, ScreenPoint::Center, Zoom(), false);
    Step();
    EXPECT_TRUE(flight.IsFinished());
    EXPECT_FALSE(IsLocked());
    EXPECT_THAT(Pivot(), testing::Not(Near(point)));
    Wait(0.6);
    EXPECT_THAT(Pivot(), Near(point));
}

// Top shows the point at 1 - 1 / 2.8 of the height, Bottom at 1 - 1 / 1.5, once the camera has arrived; and the
// point stays there when the target is put back on the ground.
TEST_F(CameraFocusTest, AFramedFocusShowsThePointAboveOrBelowTheMiddle) {
    LoadCity();
    const Vec3 point = World({0, 0, 10});
    // Screen heights count from the bottom: Top is 960 * (1 - 0.357) = 617, above the middle at
    // 480, and Bottom is 960 / 3 = 320. The second flight starts from where the first one left the
    // camera.
    for (const auto& [screenPoint, height] :
         {std::pair{ScreenPoint::Top, 960 * (1 - 1 / 2.8f)}, std::pair{ScreenPoint::Bottom, 960 * (1 - 1 / 1.5f)}}) {
        CameraExtensions::Focus(&CameraOf(), point, screenPoint, 8, false);
        Wait(0.6);
        EXPECT_NEAR(ScreenOf(point).x, 270, 0.5f);
        EXPECT_NEAR(ScreenOf(point).y, height, 0.5f);
        Wait(0.5);
        EXPECT_NEAR(ScreenOf(point).y, height, 0.5f);
    }
}

TEST_F(CameraFocusTest, FlightsThatCannotEndAsAskedStillEndAndFreeTheCamera) {
    LoadCity();
    int ends = 0;
    Focus().EndFocusAction.AddListener(&CameraOf(), [&] { ++ends; });

    // Beyond the bounce border, which the zoom never passes.
    const Task<> far = CameraExtensions::Focus(&CameraOf(), World({0, 0, 5}), 30);
    // The zoom stops at 14 and can never come to 30, so a flight that waited only for its zoom
    // would hold the lock for good.
    Wait(1);
    EXPECT_TRUE(far.IsFinished());
    EXPECT_FALSE(IsLocked());
    EXPECT_NEAR(Zoom(), 14, 0.01f);

    // Replaced on the way: the first ends at once and the second does the ending.
    const Task<> first = CameraExtensions::Focus(&CameraOf(), World({0, 0, -20}), 5);
    // A few frames in, so that the first flight is truly under way when it is replaced.
    Step(5);
    const Task<> second = CameraExtensions::Focus(&CameraOf(), World({5, 0, 0}), 8);
    Step();
    EXPECT_TRUE(first.IsFinished() && second.IsRunning() && IsLocked());
    Wait(1);
    EXPECT_TRUE(second.IsFinished());
    EXPECT_FALSE(IsLocked());
    // One end from the flight to zoom 30 and one from the second of the pair; the replaced flight
    // reports none.
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(Zoom(), 8, 0.01f);
}

TEST_F(CameraFocusTest, UnfocusWithoutASavedViewKeepsTheView) {
    LoadCity();
    Calculator().CurrentPosition = World({3, 0, 4});
    Step();
    const Task<> back = CameraExtensions::Unfocus(&CameraOf());
    // Done without a single step, as there is nothing to fly back to; the wait then shows that
    // nothing moves later either.
    EXPECT_TRUE(back.IsFinished());
    Wait(1);
    EXPECT_THAT(Local(Pivot()), Near(Vec3(3, 0, 4)));
    EXPECT_EQ(Zoom(), 10);
}

// The same camera set to return to its place as well, so that Unfocus restores more than the zoom.
class CameraReturnTest : public CameraFocusTest {
protected:
    CameraReturnTest() : CameraFocusTest(true) {}
};

TEST_F(CameraReturnTest, UnfocusFliesBackToTheSavedPlace) {
    LoadCity();
    Calculator().CurrentPosition = World({3, 0, 4});
    Step();
    // The view saved here is the one at (3, 0, 4) with zoom 10, which is what has to come back.
    CameraExtensions::Focus(&CameraOf(), World({-20, 0, 30}), ScreenPoint::Center, 7, true);
    Wait(1);
    CameraExtensions::Unfocus(&CameraOf());
    Wait(1);
    EXPECT_THAT(Local(Pivot()), Near(Vec3(3, 0, 4)));
    EXPECT_NEAR(Zoom(), 10, 0.01f);
}

TEST_F(CameraFocusTest, TheCameraFollowsAtItsOwnSpeedsWhileThePlayerKeepsControl) {
    LoadCity(R"(, { "name": "car", "position": [0, 0, 30] })");
    Transform& car = Scenes().FindObject("car")->GetTransform();
    auto& follow = *CameraOf().GetAbility<CameraFollowAbility>();
    follow.Follow(car, 7);
    Step(11);
    // Eleven steps bring the pivot about 1 along and the zoom from 10 to about 9, so both go at
    // roughly 0.1 a step; the tolerance allows for one step more or less.
    EXPECT_NEAR(glm::length(Pivot()), 1, 0.11f);
    EXPECT_NEAR(Zoom(), 9, 0.11f);
    EXPECT_EQ(State(), "idle");
    Wait(10);
    EXPECT_THAT(Pivot(), Near(car.Position()));
    EXPECT_NEAR(Zoom(), 7, 0.01f);

    // Following has to stop with its target: a position set afterwards must stay, with nothing
    // pulling the camera back to where the car was.
    Destroy(&car.GetObject());
    Step(2);
    Calculator().CurrentPosition = Vec3(0);
    Step();
    EXPECT_THAT(Pivot(), Near(Vec3(0)));
}

TEST_F(CameraFocusTest, LocksAreHeldBySourceAndAGoneSourceByTheLockItself) {
    LoadCity();
    // A fling that runs when the camera is locked does not carry it on after the lock.
    Down(Centre);
    Move(Centre + Vec2(0, 10));
    Move(Centre + Vec2(0, 60));
    Up(Centre + Vec2(0, 60));
    CameraExtensions::Lock(&CameraOf());
    Step(2);
    // Taken while locked. Ten free steps later the pivot must be the same, so the lock ends the
    // fling rather than pausing it.
    const Vec3 locked = Pivot();
    CameraExtensions::Unlock(&CameraOf());
    Step(10);
    EXPECT_THAT(Pivot(), Near(locked));

    auto& source = SceneObject::Create("tutorial");
    // A handle and not a pointer, because it is used again after the object has been destroyed.
    const Handle<const Object> held = &source;
    // Two locks are held, one by the source and one by nobody in particular. The plain Unlock
    // gives up only the second, so the camera stays locked until the source's own is released.
    CameraExtensions::Lock(&CameraOf(), held);
    CameraExtensions::Lock(&CameraOf());
    CameraExtensions::Unlock(&CameraOf());
    EXPECT_TRUE(IsLocked());
    CameraExtensions::Unlock(&CameraOf(), held);
    EXPECT_FALSE(IsLocked());

    Destroy(&source);
    Step();
    // The handle now points to nothing, so the lock counts as one without a source and the plain
    // Unlock below can release it.
    CameraExtensions::Lock(&CameraOf(), held);
    EXPECT_TRUE(IsLocked());
    CameraExtensions::Unlock(&CameraOf());
    EXPECT_FALSE(IsLocked());
}

TEST_F(CameraFocusTest, ACameraWithoutItsAbilitiesIsTolerated) {
    // Has a unit and an eye but no zoom, focus or lock abilities, so each call below meets a
    // missing one.
    LoadContent({{"templates/plain.jsonc", R"({ "CameraUnit": { "CameraConfig": "camera", "Camera": "eye:Camera" },
        "children": [ { "name": "eye", "Camera": {} } ] })"},
                 {"configs/camera.jsonc", R"({ "$type": "CameraConfig" })"}});
    auto& plain = *Instantiate(GameContent().Template("plain")).GetComponent<CameraUnit>();
    CompositeDisposable group;
    EXPECT_FALSE(CameraExtensions::TrySubscribeZoomChanged(&plain, [] {}, group));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Camera has no CameraZoomAbility"));
    // NaN stands for "no zoom". It equals nothing, itself included, so callers must test it with
    // isnan.
    EXPECT_TRUE(std::isnan(CameraExtensions::GetZoom(&plain)));
    EXPECT_FALSE(CameraExtensions::CanFocus(&plain) || CameraExtensions::CanFocus(nullptr));
    // The task comes back already finished, so code that waits for a flight is not held up.
    EXPECT_TRUE(CameraExtensions::Focus(&plain, Vec3(1), 5).IsFinished());
    // There is nothing to check afterwards: the call only has to return.
    CameraExtensions::Lock(&plain);
}

}  // namespace
}  // namespace cr
