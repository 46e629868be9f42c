/*
 * Exercises the button components, and a grid layout, on scenes written as JSON and driven frame
 * by frame. Touches are queued on the input system and take effect when a frame is stepped, so
 * each check of a press or a release comes after a step or a wait. Sprites and other content must
 * be added before the scene that names them is shown. The tests then compare what listeners noted,
 * or how the objects look, with the expected order, times and places.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/host/files.h"
#include "support/canvas_test.h"
#include "ui/buttons/anim_view_ui_item.h"
#include "ui/buttons/base_btn_click.h"
#include "ui/buttons/change_toggle_active.h"
#include "ui/buttons/change_ui_button_activity_with_visual.h"
#include "ui/buttons/hold_click_button.h"
#include "ui/buttons/pulse_button_animation.h"
#include "ui/widgets/customizable_grid_layout.h"

namespace cr {
namespace {

// Notes what a click base hears.
class NotingClick : public BaseBtnClick {
    REFLECTED(NotingClick, BaseBtnClick)

public:
    // Clicks and toggle changes share one list, so their order relative to each other can be
    // checked.
    std::vector<std::string> Heard;

protected:
    void OnClick() override { Heard.emplace_back("click"); }
    void OnToggleChange(bool isOn) override { Heard.emplace_back(isOn ? "on" : "off"); }
};
DESCRIBE(NotingClick) {}

class ButtonKitTest : public CanvasTest {
protected:
    // Three objects stand apart, so that a tap meets one of them: a button, a toggle, and a bare
    // image with a click base but nothing for it to listen to. The lock starts switched off and
    // its image takes no raycasts, so showing it cannot steal the button's touches. The knob's
    // active place is at 50.4 on purpose, to make rounding to whole units visible.
    void ShowKit() {
        GameContent().AddFile("sprites/fixture.jsonc", R"({ "$assets": {
            "green": { "$type": "Sprite", "Panel": { "Fill": "#3DC33B" } },
            "grey": { "$type": "Sprite", "Panel": { "Fill": "#5F6688" } } } })");
        Show(R"({ "name": "buy", "RectTransform": { "Position": [0, 600], "Size": [400, 150] },
                  "Image": { "Sprite": "green" }, "Button": {}, "NotingClick": {}, "PulseButtonAnimation": {},
                  "ChangeUIButtonActivityWithVisual": { "clickImage": ".", "BackButtonImage": ".", "text": "label",
                      "activeStateUIButton": { "ButtonSprite": "green" },
                      "deactiveStateUIButton": { "ButtonSprite": "grey", "TextColor": "#A3A9C9" },
                      "deactiveObjects": ["lock"] },
                  "children": [ { "name": "label", "Label": { "Text": "Buy" } },
                                { "name": "glow", "CanvasGroup": {}, "CanvasGroupInteractableActivityListener": {} },
                                { "name": "lock", "active": false, "Image": { "RaycastTarget": false } } ] },
                { "name": "music", "RectTransform": { "Position": [0, -600], "Size": [200, 100] }, "Image": {},
                  "Toggle": { "IsOn": true }, "NotingClick": {},
                  "ChangeToggleActive": { "clickImage": ".", "checkmark": "knob", "backImage": ".",
                      "activePosition": "onPlace", "deactivePosition": "offPlace", "activeSprite": "green",
                      "deactiveSprite": "grey" },
                  "children": [ { "name": "onPlace", "RectTransform": { "Position": [50.4, 0] } },
                                { "name": "offPlace", "RectTransform": { "Position": [-50, 0] } },
                                { "name": "knob", "RectTransform": { "Size": 80 }, "Image": {} } ] },
                { "name": "plain", "RectTransform": { "Size": 100 }, "Image": {}, "NotingClick": {} })");
    }
    std::vector<std::string>& Heard(std::string_view name) { return Get<NotingClick>(name).Heard; }
};

TEST_F(ButtonKitTest, AClickBaseHearsItsButtonOrItsToggleAndWithNeitherNothing) {
    ShowKit();
    // The toggle starts on, and its click base has heard that before any touch.
    EXPECT_THAT(Heard("music"), testing::ElementsAre("on"));
    Tap("buy");
    Tap("music");
    Tap("music");
    Tap("plain");
    EXPECT_THAT(Heard("buy"), testing::ElementsAre("click"));
    // Two taps bring three notes: the two changes of state and one click.
    EXPECT_THAT(Heard("music"), testing::ElementsAre("on", "off", "click", "on"));
    EXPECT_THAT(Heard("plain"), testing::IsEmpty());
}

TEST_F(ButtonKitTest, AnInactiveButtonLooksItTakesNoTouchesAndDoesNotPulse) {
    ShowKit();
    auto& activity = Get<ChangeUIButtonActivityWithVisual>("buy");
    activity.ChangeActivity(false);
    EXPECT_FALSE(activity.IsActive());
    EXPECT_EQ(Get<Image>("buy").GetSprite()->AssetName(), "grey");
    EXPECT_EQ(Get<Label>("label").GetColor(), *Color::Parse("#A3A9C9"));
    // The lock is listed among the objects of the inactive state, so it appears as the button goes
    // grey.
    EXPECT_TRUE(Find("lock").IsActiveSelf());
    // The child's listener carries the button's state to the child's own canvas group.
    EXPECT_FALSE(Get<CanvasGroup>("glow").Interactable);
    System<Input>().QueueTouchDown(0, RectOf("buy").ScreenCenter());
    Wait(0.3);
    // Compared exactly, because no pulse may have begun at all; the same press on an active button
    // shrinks it to 0.9 below.
    EXPECT_EQ(Find("buy").GetTransform().LocalScale().x, 1);
    System<Input>().QueueTouchUp(0, RectOf("buy").ScreenCenter());
    // The release is only queued until this frame; without it the check for no click would prove
    // nothing.
    Step();
    EXPECT_THAT(Heard("buy"), testing::IsEmpty());

    activity.ChangeActivity(true);
    System<Input>().QueueTouchDown(0, RectOf("buy").ScreenCenter());
    Wait(0.6);
    EXPECT_NEAR(Find("buy").GetTransform().LocalScale().x, 0.9f, 0.01f);
    System<Input>().QueueTouchUp(0, RectOf("buy").ScreenCenter());
    Wait(0.6);
    EXPECT_NEAR(Find("buy").GetTransform().LocalScale().x, 1, 0.01f);
    // A press held for 0.6 seconds still counts as one click when it is released in place.
    EXPECT_THAT(Heard("buy"), testing::ElementsAre("click"));

    // The look alone leaves the touch as it was.
    activity.ApplyChangeOnlyVisual(false);
    EXPECT_EQ(Get<Image>("buy").GetSprite()->AssetName(), "grey");
    // Grey in looks alone, the button still takes this tap, which adds the second click.
    Tap("buy");
    EXPECT_THAT(Heard("buy"), testing::ElementsAre("click", "click"));
}

TEST_F(ButtonKitTest, AnInactiveSwitchStaysTouchableAndSlidesItsKnobToWholeUnits) {
    ShowKit();
    auto& activity = Get<ChangeToggleActive>("music");
    activity.ChangeActivity(false);
    Wait(0.3);
    // The knob slides over several frames, so its place is read after the wait; -50 is already
    // whole.
    EXPECT_EQ(Find("knob").GetTransform().LocalPosition().x, -50);
    EXPECT_EQ(Get<Image>("music").GetSprite()->AssetName(), "grey");
    Tap("music");
    // The tap switched the toggle off although its activity was inactive: for a switch that state
    // changes the look, not the touch.
    EXPECT_THAT(Heard("music"), testing::ElementsAre("on", "off"));
    activity.ChangeActivity(true);
    Wait(0.3);
    // The place named in the scene is 50.4, and the exact 50 shows the rounding.
    EXPECT_EQ(Find("knob").GetTransform().LocalPosition().x, 50);
}

class HoldClickButtonTest : public CanvasTest {
protected:
    HoldClickButtonTest() {
        Show(R"({ "name": "more", "RectTransform": { "Size": 200 }, "Image": {}, "Button": {}, "HoldClickButton": {},
                  "BaseChangeUIButtonActivity": { "clickImage": "." } })");
        // The clock moves on after each step has returned, so a click in the n-th counted frame is
        // stamped with n - 1 frames. The comparison of times allows one frame for this.
        Get<Button>("more").Clicked.AddListener(_canvas.Get(), [this] { _clicks.push_back(_seconds); });
    }
    // Holds the button for that long, from a press that the button's own click does not follow.
    void Hold(double seconds) {
        // The press is delivered in a frame of its own before the clock is set to zero, so times
        // count from the press. The finger stays down afterwards; Leave lifts it.
        System<Input>().QueueTouchDown(0, RectOf("more").ScreenCenter());
        Step();
        _seconds = 0;
        // The small margin keeps rounding errors in the summed steps from adding one frame too
        // many.
        for (; _seconds < seconds - 1e-9; _seconds += FrameTime::Step) {
            Step();
        }
    }
    // The finger moves well off the button before it lifts, so the release adds no click of the
    // button's own to the repeats.
    void Leave() {
        System<Input>().QueueTouchMove(0, {900, 2700});
        Step();
        System<Input>().QueueTouchUp(0, {900, 2700});
        Step();
    }

    double _seconds = 0;
    std::vector<double> _clicks;
};

TEST_F(HoldClickButtonTest, HoldingRepeatsEverFasterDownToAFloor) {
    // Long enough for eight repeats and too short for a ninth. With frames of 1/60 second the
    // waits take 12, 11, 10, 9, 8, 6, 5 and 5 frames, 66 in all; the hold lasts 69, and a ninth
    // would come at 71.
    Hold(1.15);
    // Each wait ends on a frame, and the next begins there.
    std::vector<double> expected;
    double at = 0;
    for (const double wait : {0.2, 0.18, 0.16, 0.14, 0.12, 0.1, 0.08, 0.08}) {
        // A wait is rounded up to whole frames: at 1/60 second, 0.16 is 9.6 frames and takes 10.
        // The small subtraction keeps 0.2, which is 12 frames exactly, from becoming 13 through
        // rounding error.
        at += std::ceil(wait / FrameTime::Step - 1e-3) * FrameTime::Step;
        expected.push_back(at);
    }
    ASSERT_EQ(_clicks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(_clicks[i], expected[i], FrameTime::Step + 1e-6) << i;
    }
    // Leaving keeps the interval, but a new press starts from the top again.
    Leave();
    _clicks.clear();
    // Room for one wait of 0.2 seconds; had the interval stayed at 0.08, more than one click would
    // have come.
    Hold(0.25);
    EXPECT_EQ(_clicks.size(), 1u);
    Leave();
}

TEST_F(HoldClickButtonTest, AnInactiveButtonStopsRepeatingAtTheNextRepeat) {
    // One repeat comes at about 0.2 seconds. The next would be due some 0.18 later, after the
    // button has been made inactive.
    Hold(0.3);
    Get<BaseChangeUIButtonActivity>("more").ChangeActivity(false);
    Hold(0);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
    }
    EXPECT_EQ(_clicks.size(), 1u);
}

class AnimViewTest : public CanvasTest {
protected:
    // One object serves as both the faded group and the scaled transform, so alpha and scale can
    // be read from the same place.
    void ShowView(bool initialState) {
        Show(Format(R"({ "name": "view", "CanvasGroup": {}, "AnimViewUIItem": { "canvasGroup": ".",
                          "transformAnim": ".", "initialState": {0} } })",
                    initialState ? "true" : "false"));
    }
    AnimViewUIItem& View() { return Get<AnimViewUIItem>("view"); }
    float Alpha() { return Get<CanvasGroup>("view").Alpha(); }
};

TEST_F(AnimViewTest, AViewThatWakesHiddenObeysItsFirstShow) {
    ShowView(false);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(Find("view").GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(Find("view").IsActiveSelf());
    int finished = 0;
    View().ChangeActive(true, true, [&finished] { ++finished; });
    // Switched on within the call, before any frame has run, so that the animation has an active
    // object to play on.
    EXPECT_TRUE(Find("view").IsActiveSelf());
    Wait(0.35);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Find("view").GetTransform().LocalScale().x, 1);
    EXPECT_EQ(finished, 1);
    // The view is already shown, so this request does nothing, and its callback is not called
    // either: the count stays at 1.
    View().ChangeActive(true, true, [&finished] { ++finished; });
    Wait(0.35);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimViewTest, AHiddenViewIsSwitchedOffOnlyWhenItsFadeHasEnded) {
    ShowView(true);
    View().ChangeActive(false);
    // At 0.2 seconds the fade is still running; by 0.35 it has ended and the object is off.
    Wait(0.2);
    EXPECT_TRUE(Find("view").IsActiveSelf());
    Wait(0.15);
    EXPECT_FALSE(Find("view").IsActiveSelf());
    View().ChangeActive(true);
    EXPECT_TRUE(Find("view").IsActiveSelf());
}

TEST_F(ButtonKitTest, AKitButtonGreysOutOnlyWhenItIsGivenAnInactiveColour) {
    // The real kit is loaded under paths relative to the content folder, the form in which the
    // scene below names its templates.
    for (const char* folder : {"constants", "icons", "sprites", "templates/ui/kit"}) {
        for (const std::filesystem::path& file : ListFiles(ProjectRoot() / "content" / folder)) {
            GameContent().AddFile(file.lexically_relative(ProjectRoot() / "content").string(), *ReadFile(file));
        }
    }
    // Sounds are not in the folders above, so the click is defined here, with no clips to play.
    GameContent().AddFile("configs/sounds.jsonc",
                          R"({ "$assets": { "click": { "$type": "RandomizedAudioTrack", "Clips": [] } } })");
    // The first button names an inactive colour and the second does not, which decides whether the
    // activity component is there.
    Show(R"({ "use": "ui/kit/button", "name": "build", "value": "BUILD", "inactive": "grey" },
            { "use": "ui/kit/price_button", "name": "skip", "amount": "12" })");
    auto* activity = Find("build").GetComponent<ChangeUIButtonActivityWithVisual>();
    ASSERT_NE(activity, nullptr);
    EXPECT_NE(Find("skip").GetComponent<PulseButtonAnimation>(), nullptr);
    EXPECT_EQ(Find("skip").GetComponent<ChangeUIButtonActivityWithVisual>(), nullptr);
    activity->ChangeActivity(false);
    EXPECT_EQ(Get<Image>("build").GetSprite()->AssetName(), "button_grey");
    // Inactive, the image stops taking raycasts, which is how touches are kept from the button.
    EXPECT_FALSE(Get<Image>("build").IsRaycastTarget());
    activity->ChangeActivity(true);
    EXPECT_EQ(Get<Image>("build").GetSprite()->AssetName(), "button_green");
}

TEST(CustomizableGridLayoutTest, FiveCellsInRowsOfThreeMakeTwoRows) {
    SimulatedHost host;
    Engine engine(host);
    engine.Screen() = {.Width = 1000, .Height = 2778};
    // One of the six cells is switched off, which leaves the five to be laid out.
    GameContent().AddFile("templates/grid.jsonc", R"({ "Canvas": {}, "children": [
        { "name": "grid", "RectTransform": { "Anchor": "TopLeft", "Size": [300, 100] },
          "CustomizableGridLayout": { "CellSize": [100, 80], "MaxCount": 3 },
          "children": [ { "repeat": 6, "name": "cell${i}", "active": "=$i != 2", "RectTransform": {} } ] } ] })");
    GameContent().Load();
    SceneObject& screen = Instantiate(GameContent().Template("grid"));
    // The cells are placed during a frame, so places and sizes are read after it.
    engine.Step();
    SceneObject& grid = *screen.Find("grid");
    std::vector<Vec2> places;
    const Rect area = RectTransform::Of(grid).ScreenRect();
    for (SceneObject* cell : grid.Children()) {
        if (cell->IsActiveSelf()) {
            const Vec2 center = RectTransform::Of(*cell).ScreenCenter();
            // Screen heights grow upwards, so this turns each centre into a distance right of and
            // down from the grid's top left corner.
            places.emplace_back(center.x - area.x, area.y + area.height - center.y);
        }
    }
    // Cells are 100 by 80, so the fourth active one starts the second row at x = 50 and y = 80 +
    // 40 = 120. The inactive cell leaves no gap.
    EXPECT_THAT(places,
                testing::ElementsAre(Vec2(50, 40), Vec2(150, 40), Vec2(250, 40), Vec2(50, 120), Vec2(150, 120)));
    // The height grows from 100 to two rows of 80; the width stays as given.
    EXPECT_EQ(RectTransform::Of(grid).Size(), Vec2(300, 160));
}

}  // namespace
}  // namespace cr
