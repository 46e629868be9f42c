/*
 * Drives queued touches, wheel turns and whole gestures through the input system and checks which
 * graphic is hit and which control reacts. Hits are asked of PointerSystem directly, while clicks
 * and value changes arrive through listeners tied to the canvas. Queued input takes effect in a
 * Step, so the tests queue first, step, and then look. Expected points and rectangles are in
 * screen units with the origin at the bottom left.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer/pointer_system.h"
#include "support/canvas_test.h"

namespace cr {

class PointerTest : public CanvasTest {
protected:
    // Gives an empty string when nothing is hit, so a miss can be compared like any name.
    static std::string NameAt(Vec2 point) {
        const Graphic* hit = PointerSystem::Raycast(point);
        return hit ? hit->GetObject().Name() : "";
    }
    // Adds to the one counter of the fixture, so the expected totals run on through a test.
    void CountClicks(std::string_view name) {
        Get<Button>(name).Clicked.AddListener(_canvas.Get(), [this] { ++_clicks; });
    }
    // Ten buttons of 200 in a view of 500 by 500 at the bottom left.
    ScrollView& ShowList() {
        // The content is 10 * 200 = 2000 high and starts at the top of the view: row0 spans 300 to
        // 500 in y, row1 100 to 300. The offset at rest runs from 0 to 2000 - 500 = 1500.
        Show(
            R"({ "name": "list", "RectTransform": { "Anchor": "BottomLeft", "Size": 500 }, "ScrollView": {}, "children": [
                  { "name": "content", "VerticalLayout": {}, "SizeFitter": { "Height": true }, "children": [
                    { "repeat": 10, "name": "row${i}", "RectTransform": { "Size": [0, 200] }, "Graphic": {}, "Button": {} }
                  ] } ] })");
        return Get<ScrollView>("list");
    }

    int _clicks = 0;
};

TEST_F(PointerTest, HitsFollowOrderGroupsAndScale) {
    Show(R"({ "name": "button", "RectTransform": { "Size": 100 }, "Graphic": {} },
            { "name": "veil", "Graphic": {}, "CanvasGroup": { "Alpha": 0 } },
            { "name": "decoration", "Graphic": { "RaycastTarget": false } })");
    const Vec2 centre = RectOf("button").ScreenCenter();
    // The decoration comes last and lies in front, but is no raycast target. The veil behind it is
    // hit even though its alpha is 0.
    EXPECT_EQ(NameAt(centre), "veil");

    auto& lift = Find("button").AddComponent<Canvas>();
    // A canvas of its own with a higher order lifts the button over later siblings, and only for
    // as long as that component exists.
    lift.SetSortingOrder(1);
    EXPECT_EQ(NameAt(centre), "button");
    DestroyComponent(&lift);
    EXPECT_EQ(NameAt(centre), "veil");

    Get<CanvasGroup>("veil").BlocksRaycasts = false;
    // A mirrored button can still be hit, and a depth scale of 0 does not matter to a flat
    // rectangle. Scaled to 0 in full, it has no area left to hit.
    Find("button").GetTransform().SetLocalScale({-1, 1, 0});
    EXPECT_EQ(NameAt(centre), "button");
    Find("button").GetTransform().SetLocalScale(Vec3(0));
    EXPECT_EQ(NameAt(centre), "");
}

TEST_F(PointerTest, AButtonClicksOnlyWhenUsableAndReleasedOnIt) {
    Show(R"({ "name": "button", "RectTransform": { "Size": 200 }, "Graphic": {}, "Button": {}, "CanvasGroup": {},
              "children": [ { "name": "icon", "Graphic": {} } ] })");
    CountClicks("button");
    const Vec2 centre = RectOf("button").ScreenCenter();
    // The button reaches 100 to each side of its centre, so a release 50 away is still on it. The
    // icon fills the button and takes the hit, yet the click reaches the button above it in the
    // tree.
    Drag(centre, centre + Vec2(50, 0));
    EXPECT_EQ(_clicks, 1);

    Drag(centre, {0, 0});
    System<Input>().QueueTouchDown(0, centre);
    // A cancelled touch ends the press without a click. One frame later the tint is still
    // darkened, and it has to be back at white further down.
    System<Input>().QueueCancel();
    Step();
    EXPECT_LT(Get<Graphic>("button").TintedColor().r, 1);
    Step(2);
    Get<CanvasGroup>("button").Interactable = false;
    Tap("button");
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(Get<Graphic>("button").TintedColor(), Color::White());

    Get<CanvasGroup>("button").Interactable = true;
    // The canvas that owns the button and both listeners is destroyed from within the click, which
    // the dispatch has to survive.
    Get<Button>("button").Clicked.AddListener(_canvas.Get(), [this] { Destroy(_canvas); });
    Tap("button");
    EXPECT_EQ(_clicks, 2);
}

// An overlay over something in the city moves while the camera glides: a finger that stays put still taps it.
TEST_F(PointerTest, AStillFingerTapsAButtonThatMovesFromUnderIt) {
    Show(R"({ "name": "button", "RectTransform": { "Size": 100 }, "Graphic": {}, "Button": {} },
            { "name": "other", "RectTransform": { "Size": 100, "Position": [300, 0] }, "Graphic": {}, "Button": {} })");
    CountClicks("button");
    int others = 0;
    Get<Button>("other").Clicked.AddListener(_canvas.Get(), [&others] { ++others; });
    const Vec2 centre = RectOf("button").ScreenCenter();
    System<Input>().QueueTouchDown(0, centre);
    Step();
    Get<RectTransform>("button").SetAnchoredPosition({-300, 0});
    // The other button now lies under the finger, but the press belongs to the one that was
    // touched first.
    Get<RectTransform>("other").SetAnchoredPosition({0, 0});
    Step(3);
    System<Input>().QueueTouchUp(0, centre);
    Step();
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(others, 0);

    // A finger that slid off it, though, has let it go.
    Get<RectTransform>("button").SetAnchoredPosition({0, 0});
    Get<RectTransform>("other").SetAnchoredPosition({300, 0});
    Step();
    Drag(centre, centre + Vec2(0, 200));
    EXPECT_EQ(_clicks, 1);
}

TEST_F(PointerTest, TogglesAndSlidersRaiseOnlyChanges) {
    Show(
        R"({ "name": "toggle", "RectTransform": { "Size": 100 }, "Graphic": {}, "Toggle": {}, "children": [ { "name": "checkmark" } ] },
            { "name": "slider", "RectTransform": { "Anchor": "StretchBottom", "Size": 100 }, "Graphic": {},
              "Slider": { "MaxValue": 10, "WholeNumbers": true }, "children": [ { "name": "fill" } ] })");
    std::vector<float> raised;
    Get<Toggle>("toggle").ValueChanged.AddListener(_canvas.Get(), [&](bool isOn) { raised.push_back(isOn); });
    Get<Slider>("slider").ValueChanged.AddListener(_canvas.Get(), [&](float value) { raised.push_back(value); });
    EXPECT_FALSE(Find("checkmark").IsActiveSelf());
    Tap("toggle");
    Get<Toggle>("toggle").SetOn(true);
    EXPECT_TRUE(Find("checkmark").IsActiveSelf());

    // The slider is 1000 wide for values 0 to 10, so x = 510 gives 5.1, rounded to 5, and x = 720
    // gives 7. The drag passes 6 on the way and keeps its hold although it leaves the slider
    // upwards.
    Drag({510, 50}, {720, 300});
    // Rounds to the 7 already set and therefore raises nothing, like the SetOn above.
    Get<Slider>("slider").SetValue(7.2f);
    EXPECT_THAT(raised, testing::ElementsAre(1, 5, 6, 7));
    ExpectOnScreen("fill", {0, 0, 700, 100});
}

TEST_F(PointerTest, AThrownListCoastsWithoutClickingAndSpringsBack) {
    ScrollView& list = ShowList();
    CountClicks("row1");
    EXPECT_EQ(NameAt({100, 450}), "row0");
    // The drag starts on row1, whose click is being counted, and has to become a scroll instead.
    Drag({100, 120}, {100, 420});
    const float released = list.Offset();
    Wait(0.2);
    EXPECT_GT(list.Offset(), released + 100);
    EXPECT_EQ(_clicks, 0);
    // Rows have moved past the top edge of the view at 500, where they must no longer be hit.
    EXPECT_EQ(NameAt({100, 550}), "");

    list.ScrollToStart();
    Drag({100, 400}, {100, 100});
    // Pulled down from the start, the list goes past its range to a negative offset until it is
    // let go.
    EXPECT_LT(list.Offset(), -50);
    Wait(2);
    EXPECT_NEAR(list.Offset(), 0, 0.01);
    Tap("row1");
    EXPECT_EQ(_clicks, 1);
}

TEST_F(PointerTest, TheWheelScrollsAListInsteadOfPinchingAndCodeCanJump) {
    ScrollView& list = ShowList();
    System<Input>().QueueWheel({100, 100}, -100);
    Step(3);
    EXPECT_FALSE(System<Input>().IsMousePinching());
    // A normalized position of 0 is the far end of the list.
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0);

    int moves = 0;
    list.Scrolled.AddListener(_canvas.Get(), [&] { ++moves; });
    list.SetOffset(list.OffsetOf(RectOf("row3")));
    Step(5);
    // row3 starts 3 * 200 = 600 below the top of the content, so an offset of 600 brings it to the
    // top of the view. The jump is reported once, not in each frame.
    ExpectOnScreen("row3", {0, 300, 500, 200});
    EXPECT_EQ(moves, 1);
}

}  // namespace cr
