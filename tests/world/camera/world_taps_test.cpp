#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_test.h"
#include "world/camera/focus_ability.h"
#include "world/game_unit/i_tap_listener.h"
#include "world/taps/tap_provider.h"

namespace cr {

// Counts the taps that reach its object.
class TapCounter : public Component, public ITapListener {
    REFLECTED(TapCounter, Component)

public:
    void OnTap() override { ++Taps; }

    int Taps = 0;
};

DESCRIBE(TapCounter) {}

// A counter that moves, as an event's car does.
class MovingTapCounter : public TapCounter {
    REFLECTED(MovingTapCounter, TapCounter)

public:
    bool TakesTapsFirst() const override { return true; }
};

DESCRIBE(MovingTapCounter) {}

namespace {

class WorldTapsTest : public CameraTest {
protected:
    int TapsOf(std::string_view name) const { return Scenes().FindObject(name)->GetComponent<TapCounter>()->Taps; }
    Vec2 ScreenOfObject(std::string_view name) const {
        return ScreenOf(Scenes().FindObject(name)->GetTransform().Position());
    }
    void Swipe(Vec2 from, std::vector<Vec2> moves) {
        Down(from);
        for (const Vec2 point : moves) {
            Move(point);
        }
        Up(moves.empty() ? from : moves.back());
        Step();
    }
};

// A building's box that reaches over the street stands between the camera and the car that drives past it.
TEST_F(WorldTapsTest, ACarTakesATapThatABuildingInFrontOfItWouldCatch) {
    LoadCity(R"(,
        { "name": "building", "position": [0, 0, 0], "BoxCollider": { "Size": 2 }, "TapCounter": {} },
        { "name": "car", "BoxCollider": { "Size": 2 }, "MovingTapCounter": {} })");
    Scenes().FindObject("car")->GetTransform().SetPosition(Eye().GetTransform().Forward() * 4.0f);
    Tap(ScreenOfObject("building"));
    EXPECT_EQ(TapsOf("building"), 0);
    EXPECT_EQ(TapsOf("car"), 1);
}

// The near box stands in front of the far one, as the camera sees them.
TEST_F(WorldTapsTest, ATapReachesTheFirstListenerAlongTheRayOnTheHitObjectItself) {
    LoadCity(R"(,
        { "name": "near", "position": [0, 0, 0], "BoxCollider": { "Size": 2 }, "TapCounter": {} },
        { "name": "far", "BoxCollider": { "Size": 2 }, "TapCounter": {} },
        { "name": "sign", "position": [0, 0, -15], "TapCounter": {}, "children": [
            { "name": "board", "BoxCollider": { "Size": 2 } } ] },
        { "name": "shop", "position": [0, 0, 15], "TapCounter": {}, "children": [
            { "name": "door", "BoxCollider": { "Size": 2 }, "TapProvider": { "receiver": ".." } } ] },
        { "name": "hud", "Canvas": {}, "children": [
            { "name": "button", "RectTransform": { "Anchor": "BottomLeft", "Size": 300 }, "Graphic": {} } ] })");
    Scenes().FindObject("far")->GetTransform().SetPosition(Eye().GetTransform().Forward() * 4.0f);
    const Vec2 near = ScreenOfObject("near");
    Tap(near);
    Tap(ScreenOfObject("sign"));
    Tap(ScreenOfObject("shop"));
    EXPECT_EQ(TapsOf("near"), 1);
    EXPECT_EQ(TapsOf("far"), 0);
    EXPECT_EQ(TapsOf("sign"), 0);
    EXPECT_EQ(TapsOf("shop"), 1);

    Swipe(near, {near + Vec2(12, 0), near + Vec2(12, 16)});
    EXPECT_EQ(TapsOf("near"), 2);
    Swipe(near, {near + Vec2(21, 0), near});
    EXPECT_EQ(TapsOf("near"), 2);

    // Lifted over the button, whatever lies behind it.
    Scenes().FindObject("near")->GetTransform().SetPosition(GroundUnder({50, 50}));
    Tap({50, 50});
    EXPECT_EQ(TapsOf("near"), 2);

    // Pressed on the button and lifted once it has moved away, as an overlay does while the camera glides: the
    // touch was the button's.
    Down({50, 50});
    Scenes().FindObject("button")->GetComponent<RectTransform>()->SetAnchoredPosition({2000, 2000});
    Step();
    Up({50, 50});
    Step();
    EXPECT_EQ(TapsOf("near"), 2);
    Tap({50, 50});
    EXPECT_EQ(TapsOf("near"), 3);
}

TEST_F(WorldTapsTest, ATappedUnitBringsTheCameraOverItAndTapsGoOnInTheNextLocation) {
    const std::string shop = R"(, { "name": "shop", "position": [20, 0, 10], "GameUnit": {}, "children": [
        { "name": "tap", "BoxCollider": { "Size": 3 }, "TapHandleAbility": {} }, { "name": "focus", "FocusAbility": {} } ] })";
    LoadCity(shop);
    int attempts = 0;
    const auto countAttempts = [&] {
        Scenes().FindComponent<FocusAbility>()->TryStartFocusAction.AddListener(&CameraOf(), [&] { ++attempts; });
    };
    countAttempts();
    const Vec3 target = Scenes().FindObject("shop")->GetTransform().Position();
    Tap(ScreenOf(target));
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(CameraExtensions::CanFocus(&CameraOf()));
    Step(3);
    Tap(ScreenOf(target));
    EXPECT_EQ(attempts, 3);
    Wait(1);
    EXPECT_THAT(Pivot(), Near(target));
    EXPECT_NEAR(Zoom(), 6, 0.01f);

    // Without a camera, taps are ignored; the next location's camera takes them again.
    Destroy(&CameraOf().GetObject());
    Step();
    Tap(Centre);
    EXPECT_EQ(attempts, 3);
    ReloadCity();
    attempts = 0;
    countAttempts();
    EXPECT_THAT(Pivot(), Near(Vec3(0)));
    Tap(ScreenOf(target));
    EXPECT_EQ(attempts, 2);
    Wait(1);
    EXPECT_THAT(Pivot(), Near(target));
}

}  // namespace
}  // namespace cr
