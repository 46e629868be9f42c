/*
 * Checks three timed UI elements on canvases built from JSON: panel fades, a progress bar whose
 * fill can trail a back fill, and a loading screen that drives such a bar. Each fixture shows its
 * element first, and the tests then start a change, wait for a part of its duration and compare
 * the value with the one that an even speed gives. Returned tasks are kept, because whether they
 * have finished is part of what is checked.
 */
#include "ui/elements/ui_element.h"

#include "engine/canvas/canvas_group.h"
#include "support/canvas_test.h"
#include "ui/elements/progress_bar.h"
#include "ui/loading/loading_screen.h"

namespace cr {
namespace {

class UIElementTest : public CanvasTest {
protected:
    UIElementTest() {
        Show(R"({ "name": "panel", "CanvasGroup": { "Alpha": 0, "BlocksRaycasts": false },
                  "UIElement": { "Duration": 0.5 }, "Image": {} })");
    }

    UIElement& Panel() { return Get<UIElement>("panel"); }
    float Alpha() { return Get<CanvasGroup>("panel").Alpha(); }
};

TEST_F(UIElementTest, AFadeTakesTouchesAtOnceAndRunsItsDurationEvenly) {
    const Task<> show = Panel().Show();
    EXPECT_TRUE(Panel().IsActive());
    Wait(0.25);
    // Half of the 0.5 s duration gives half the alpha. The tolerance leaves room for the length of
    // a frame.
    EXPECT_NEAR(Alpha(), 0.5f, 0.04f);
    Wait(0.3);
    EXPECT_TRUE(show.IsFinished());
    EXPECT_TRUE(Panel().Show().IsFinished());

    const Task<> hide = Panel().Hide();
    EXPECT_FALSE(Panel().IsActive());
    // ShowImmediate during a hide makes the panel count as active at once but does not stop the
    // running fade, which goes on down to 0.
    Panel().ShowImmediate();
    Step();
    EXPECT_LT(Alpha(), 1);
    EXPECT_TRUE(Panel().IsActive());
    Wait(0.6);
    EXPECT_TRUE(hide.IsFinished());
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(UIElementTest, TheNewerOfTwoFadesHasTheSayAndTheOlderEnds) {
    const Task<> show = Panel().Show();
    Wait(0.1);
    const Task<> hide = Panel().Hide();
    Step();
    EXPECT_TRUE(show.IsFinished());
    // The show got to about 0.2 in its 0.1 s. The hide has to come back from there in less than
    // the full 0.5 s to be finished by now.
    Wait(0.2);
    EXPECT_TRUE(hide.IsFinished());
    EXPECT_EQ(Alpha(), 0);

    // A show started as a bare routine, not through Show, has to give way to a later Hide as well.
    Panel().StartRoutine(Panel().ShowRoutine());
    const Task<> evenHide = Panel().Hide();
    Wait(0.6);
    EXPECT_TRUE(evenHide.IsFinished());
    EXPECT_EQ(Alpha(), 0);

    const Task<> lastShow = Panel().Show();
    // Destroying the panel in mid fade must still finish the task, or whoever awaits it would
    // hang.
    DestroyObjectOf(&Panel());
    Wait(0.1);
    EXPECT_TRUE(lastShow.IsFinished());
}

class ProgressBarTest : public CanvasTest {
protected:
    void ShowBar(bool withBackFill) {
        // The back child carries its own trailing comma, so the children list stays valid JSON
        // when it is left out.
        const std::string back = withBackFill ? R"({ "name": "back", "RectTransform": {}, "Image": {} },)" : "";
        Show(R"({ "name": "bar", "RectTransform": { "Size": [600, 50] }, "Image": { "Mask": true },
                  "ProgressBar": { "Offset": 50, "FillBack": )" +
             std::string(withBackFill ? R"("back")" : "null") + R"( },
                  "children": [ )" +
             back + R"({ "name": "fill", "RectTransform": {}, "Image": {} } ] })");
        _bar = &Get<ProgressBar>("bar");
        _bar->ValueChangedSmoothedAction.AddListener(_bar, [this](float value) { _smoothed.push_back(value); });
    }
    float FillAt(std::string_view name) { return RectOf(name).AnchoredPosition().x; }

    ProgressBar* _bar = nullptr;
    std::vector<float> _smoothed;
};

TEST_F(ProgressBarTest, AValueIsHeldWithinTheBarAndDrawnAtOnceWithoutABackFill) {
    ShowBar(false);
    // The fill slides over 600 - 50 = 550 units, so x is (value - 1) * 550: 0.5 gives -275, and
    // 1.5 is first held to 1 and gives 0.
    for (const auto [written, stored, x] :
         {std::tuple{1.5f, 1.0f, 0.0f}, {-0.2f, 0.0f, -550.0f}, {0.5f, 0.5f, -275.0f}}) {
        _bar->SetValue(written);
        EXPECT_EQ(_bar->Value(), stored);
        EXPECT_FLOAT_EQ(FillAt("fill"), x) << written;
    }
    Wait(0.5);
    EXPECT_THAT(_smoothed, testing::IsEmpty());
}

TEST_F(ProgressBarTest, TheFillFollowsTheBackFillAndAnEmptyingStopsIt) {
    ShowBar(true);
    _bar->SetValue(1);
    EXPECT_FLOAT_EQ(FillAt("back"), 0);
    EXPECT_FLOAT_EQ(FillAt("fill"), -550);
    Wait(0.15);
    EXPECT_GT(FillAt("fill"), -550);
    _bar->SetValue(0);
    Wait(0.5);
    // Setting 0 in mid follow leaves the fill at the empty position, while ValueSmoothed keeps a
    // value above 0.
    EXPECT_FLOAT_EQ(FillAt("fill"), -550);
    EXPECT_GT(_bar->ValueSmoothed(), 0);
    _smoothed.clear();

    _bar->SetValue(0.5f);
    Wait(0.5);
    EXPECT_FLOAT_EQ(_smoothed.back(), 0.5f);
    EXPECT_FLOAT_EQ(FillAt("fill"), -275);
}

class LoadingScreenTest : public CanvasTest {
protected:
    LoadingScreenTest() {
        Show(R"({ "name": "screen", "active": false, "LoadingScreen": { "Speed": 0.5 }, "children": [
                    { "name": "progressBar", "RectTransform": { "Size": [600, 50] },
                      "ProgressBar": {}, "children": [ { "name": "fill", "RectTransform": {}, "Image": {} } ] } ] })");
        _screen = _canvas->Find("screen")->GetComponent<LoadingScreen>();
        _bar = _canvas->Find("progressBar")->GetComponent<ProgressBar>();
    }

    LoadingScreen* _screen = nullptr;
    ProgressBar* _bar = nullptr;
    DisposableAction<float> _progress;
};

TEST_F(LoadingScreenTest, TheBarRunsTowardTheProgressAtItsSpeedAndEndsWhenFull) {
    // A value left over from before, to show that ShowImmediate starts the bar from 0.
    _bar->SetValue(0.7f);
    _screen->ShowImmediate();
    EXPECT_EQ(_bar->Value(), 0);
    const Task<> loading = _screen->Process(_progress);
    _progress.Invoke(0.5f);
    Wait(0.5);
    EXPECT_NEAR(_bar->Value(), 0.25f, 0.01f);
    Wait(1);
    // At 0.5 per second the bar could have reached 0.75 after 1.5 s, but it stops at the reported
    // progress.
    EXPECT_FLOAT_EQ(_bar->Value(), 0.5f);
    _progress.Invoke(0.2f);
    Wait(0.2);
    // A lower progress pulls the bar back at the same speed: 0.5 - 0.2 * 0.5 = 0.4.
    EXPECT_NEAR(_bar->Value(), 0.4f, 0.01f);
    _progress.Invoke(1);
    // From 0.4 to 1 takes 0.6 / 0.5 = 1.2 s, so the task is still open here and done two steps
    // later.
    Wait(1.19);
    EXPECT_FALSE(loading.IsFinished());
    Step(2);
    EXPECT_TRUE(loading.IsFinished());

    _screen->HideImmediate();
    EXPECT_FALSE(_screen->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace cr
