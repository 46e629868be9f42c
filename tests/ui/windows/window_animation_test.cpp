/*
 * Opens and closes three windows, one for each animation behaviour: scaling, raising and alpha.
 * The behaviour is chosen in the template text and not in the class, so the window types add no
 * animation code of their own. The templates allow pooling, so a closed window is kept switched
 * off and its next opening starts from where the closing left it.
 */
#include "engine/canvas/canvas_group.h"
#include "window_test_fixture.h"

namespace cr {
namespace {

class GrowingWindow : public Window, public IDefaultWindow {
    REFLECTED(GrowingWindow, Window)

public:
    void Initialize() override {}
};
DESCRIBE(GrowingWindow) {}

class SlidingWindow : public GrowingWindow {
    REFLECTED(SlidingWindow, GrowingWindow)
};
DESCRIBE(SlidingWindow) {}

class PlainFadingWindow : public GrowingWindow {
    REFLECTED(PlainFadingWindow, GrowingWindow)
};
DESCRIBE(PlainFadingWindow) {}

// Returns a path and its template text, where {0} is the window type, {1} the behaviour and {2}
// further components of the root. The root text stands right before the type's key, so it has to
// end in a comma unless it is empty; empty means a window without a CanvasGroup. The panel's
// height of 400 and its y of 100 are the numbers that the slide test builds on.
std::pair<std::string, std::string> AnimatedTemplate(std::string path, std::string_view type,
                                                     std::string_view behaviour,
                                                     std::string_view root = R"("CanvasGroup": {},)") {
    return {std::move(path), Format(R"({ {2} "{0}": { "CanPool": true, "WindowRectTransform": "panel",
        "BaseAnimationBehaviourPopup": "{1}" },
        "children": [ { "name": "panel", "RectTransform": { "Size": [600, 400], "Position": [0, 100] } } ] })",
                                    type, behaviour, root)};
}

class WindowAnimationTest : public WindowTest {
protected:
    void SetUp() override {
        Start({AnimatedTemplate("windows/growing", "GrowingWindow", "ScalingAnimationBehaviourPopup"),
               AnimatedTemplate("windows/sliding", "SlidingWindow", "RaisingAnimationBehaviourPopup"),
               AnimatedTemplate("windows/fading", "PlainFadingWindow", "AlphaAnimationBehaviourPopup", "")});
    }

    template <class T>
    T& Open() {
        // The task is dropped and the window fetched at once, so callers see it at the first
        // moment of its animation, before any frame.
        Manager().Open<T>();
        return *Manager().TryGetWindow<T>();
    }
    static RectTransform& PanelOf(Window& window) { return RectTransform::Of(*window.GetObject().Find("panel")); }
    static float ScaleOf(Window& window) { return PanelOf(window).GetTransform().LocalScale().x; }
    // Not for PlainFadingWindow, whose template has no group to dereference.
    static CanvasGroup& GroupOf(Window& window) { return *window.GetComponent<CanvasGroup>(); }
};

TEST_F(WindowAnimationTest, ThePanelGrowsFromLargerTheFirstTimeAndFromSmallerAfterwards) {
    GrowingWindow& window = Open<GrowingWindow>();
    // The window blocks what lies behind it from the start, but its controls stay unusable until
    // the animation has ended.
    EXPECT_FLOAT_EQ(ScaleOf(window), 1.2f);
    EXPECT_TRUE(GroupOf(window).BlocksRaycasts);
    EXPECT_FALSE(GroupOf(window).Interactable);
    Wait(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(window), 1);
    EXPECT_TRUE(GroupOf(window).Interactable);

    Manager().Close<GrowingWindow>();
    EXPECT_FALSE(GroupOf(window).Interactable);
    Wait(0.2);
    // The pooled window keeps the scale of 0.8 that its closing ended on, so the next opening
    // grows from there and not from 1.2 again.
    EXPECT_FLOAT_EQ(ScaleOf(window), 0.8f);
    EXPECT_FLOAT_EQ(GroupOf(window).Alpha(), 0);

    Open<GrowingWindow>();
    // Only the closing fades: alpha is back at 1 with no frame run, while the scale still has to
    // grow.
    EXPECT_FLOAT_EQ(GroupOf(window).Alpha(), 1);
    Step();
    EXPECT_GT(ScaleOf(window), 0.8f);
    EXPECT_LT(ScaleOf(window), 1);
}

TEST_F(WindowAnimationTest, ThePanelSlidesUpFromOneHeightBelowMeasuredWhenTheWindowWasMade) {
    SlidingWindow& window = Open<SlidingWindow>();
    RectTransform& panel = PanelOf(window);
    // One panel height below its resting place: 100 - 400 = -300.
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, -300);
    Wait(0.5);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 100);
    EXPECT_TRUE(GroupOf(window).Interactable);

    // The panel is now 1000 high, yet the closing still ends at -300 and not at 100 - 1000 = -900,
    // because the distance was fixed when the window was made.
    panel.SetSize({600, 1000});
    Manager().Close<SlidingWindow>();
    EXPECT_FALSE(GroupOf(window).BlocksRaycasts);
    Wait(0.2);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, -300);
}

TEST_F(WindowAnimationTest, AFadeWithoutACanvasGroupChangesNothing) {
    PlainFadingWindow& window = Open<PlainFadingWindow>();
    Step();
    EXPECT_TRUE(Manager().IsOpen<PlainFadingWindow>());
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(window.GetObject()).Alpha, 1);
    const Task<> closing = Manager().Close<PlainFadingWindow>();
    // With no group to fade, the close must still finish and switch the pooled window off, or its
    // task would never end.
    Step(2);
    EXPECT_TRUE(closing.IsFinished());
    EXPECT_FALSE(window.GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace cr
