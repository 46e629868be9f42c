/*
 * Plays highlights over UI targets and follows each one from the pool, through its delay and
 * pulses, back into the pool. The manager places a highlight over its target and marks the target
 * with a HighlightReference. When the highlight ends, that mark goes, Target becomes null and the
 * same object can serve the next call. Reuse is checked by comparing addresses, and endings by
 * waiting for the time that the template's numbers add up to.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "ui/highlights/normalized_pulse_animation.h"
#include "ui/highlights/ui_highlight.h"
#include "ui/highlights/ui_highlight_manager.h"
#include "ui/support/ui_root_test.h"

namespace cr {
namespace {

// A highlight that grows 10 units past each edge of its target, in half pulses of 0.25 s after 0.5 s.
class HighlightTest : public UIRootTest {
protected:
    // The count goes into the template as the number of pulses, and 0 makes the highlight endless.
    // _manager is bound while the services are being set up, so it can be used once Start has
    // returned.
    void StartWith(int count) {
        Start(
            {{"templates/fixture_highlight.jsonc",
              Format(
                  R"({ "RectTransform": { "Size": [100, 50] }, "CanvasGroup": { "Alpha": 0, "BlocksRaycasts": false },
                    "UIHighlight": { "mask": "mask", "pulseAnimation": "." },
                    "NormalizedPulseAnimation": { "count": {0}, "rectSource": ".", "padding": 10, "duration": 0.25,
                                                  "delay": 0.5 },
                    "children": [ { "name": "mask", "Image": { "Mask": true } } ] })",
                  count)}},
            R"("HighlightTemplate": "@fixture_highlight")",
            [this](Container& services) { _manager = &services.Bind<UIHighlightManager>(); },
            R"({ "name": "buy", "RectTransform": { "Position": [200, 300], "Size": [400, 120] }, "Image": {} },
                 { "name": "sell", "RectTransform": { "Size": [300, 120] }, "Image": {} })");
        _manager->Initialize();
    }

    Image& Target(std::string_view name) { return Get<Image>(name); }
    size_t ReferencesOn(std::string_view name) {
        size_t count = 0;
        for (auto* reference : Find(name).GetComponents<HighlightReference>()) {
            // A reference on its way out can still be listed among the components, so it is not
            // counted.
            count += reference->IsBeingDestroyed() ? 0 : 1;
        }
        return count;
    }
    UIHighlightManager* _manager = nullptr;
};

TEST_F(HighlightTest, AHighlightCoversItsTargetAndEndsAfterItsPulsesBackInThePool) {
    StartWith(2);
    UIHighlight& highlight = _manager->PlayHighlight(Target("buy"));
    Step();
    EXPECT_EQ(highlight.Target, &Target("buy"));
    EXPECT_EQ(ReferencesOn("buy"), 1u);
    const Rect covered = RectTransform::Of(highlight.GetObject()).ScreenRect();
    const Rect target = RectOf("buy").ScreenRect();
    EXPECT_NEAR(covered.Center().x, target.Center().x, 0.01f);
    EXPECT_NEAR(covered.width, target.width, 0.01f);
    EXPECT_EQ(highlight.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(highlight.GetComponent<CanvasGroup>()->BlocksRaycasts);

    // The target moves, and the glow with it.
    RectOf("buy").SetAnchoredPosition({-100, 0});
    Step();
    EXPECT_NEAR(RectTransform::Of(highlight.GetObject()).ScreenRect().Center().x, RectOf("buy").ScreenCenter().x,
                0.01f);

    // Its delay and four half pulses.
    Wait(0.5 + 4 * 0.25 - 0.05);
    // Two pulses are four halves, so the end falls at 0.5 + 4 * 0.25 = 1.5 s. This check comes
    // just before it and the next ones just after.
    EXPECT_EQ(ReferencesOn("buy"), 1u);
    Wait(0.1);
    EXPECT_EQ(ReferencesOn("buy"), 0u);
    EXPECT_EQ(highlight.Target, nullptr);
    EXPECT_EQ(highlight.GetComponent<CanvasGroup>()->Alpha(), 0);
    // Getting the same address back shows that the finished highlight was pooled and not replaced
    // by a new one.
    EXPECT_EQ(&_manager->PlayHighlight(Target("sell")), &highlight);
}

TEST_F(HighlightTest, ASecondHighlightOnATargetEndsTheFirstAndItsSubscriptions) {
    StartWith(0);
    UIHighlight& first = _manager->PlayHighlight(Target("buy"));
    bool isEnded = false;
    first.Disposable.Add(std::make_shared<DisposeAction>([&isEnded] { isEnded = true; }));
    UIHighlight& second = _manager->PlayHighlight(Target("buy"));
    // The first highlight's subscriptions end inside the second PlayHighlight call, before any
    // frame has passed.
    EXPECT_TRUE(isEnded);
    Step();
    EXPECT_EQ(ReferencesOn("buy"), 1u);
    EXPECT_EQ(Find("buy").GetComponent<HighlightReference>()->Highlight, &second);

    // An endless one ends only when it is disposed, also twice.
    Wait(5);
    EXPECT_EQ(second.Target, &Target("buy"));
    _manager->DisposeHighlight(second);
    _manager->DisposeHighlight(second);
    Step();
    EXPECT_EQ(ReferencesOn("buy"), 0u);
}

TEST_F(HighlightTest, AHighlightWhoseTargetHasGoneStillEndsAndIsReused) {
    StartWith(1);
    UIHighlight& highlight = _manager->PlayHighlight(Target("buy"));
    Destroy(&Find("buy"));
    // One pulse ends at 0.5 + 2 * 0.25 = 1 s. The highlight has to run to that end without its
    // target and clear the dead reference.
    Wait(1.2);
    EXPECT_EQ(highlight.Target, nullptr);
    EXPECT_EQ(&_manager->PlayHighlight(Target("sell")), &highlight);
}

TEST_F(HighlightTest, HighlightsOfAnEarlierRootAreNeverHandedOut) {
    StartWith(1);
    UIHighlight& old = _manager->PlayHighlight(Target("buy"));
    // Puts the old highlight into the pool, so that a pool kept across roots would hand it out
    // again below.
    _manager->DisposeHighlight(old);
    // The new root comes in the same frame in which the old one goes.
    _uiManager->OnActivate();
    UIHighlight& fresh = _manager->PlayHighlight(Target("buy"));
    EXPECT_NE(&fresh, &old);
    EXPECT_TRUE(fresh.GetObject().IsInside(Layer("Highlights")));
    // The new highlight must run under the new root too, and it ends after 1 s.
    Wait(2);
    EXPECT_EQ(fresh.Target, nullptr);
}

TEST_F(HighlightTest, APulseGrowsByItsPaddingOnEachSideWhateverTheSize) {
    StartWith(1);
    UIHighlight& highlight = _manager->PlayHighlight(Target("sell"));
    Transform& pulsed = highlight.GetTransform();
    // At the top of the pulse the 300 x 120 glow is 320 x 140.
    Wait(0.5 + 0.25);
    // The padding of 10 on both sides adds 20 units to each axis, so the scales differ: 320 / 300
    // is about 1.067 and 140 / 120 about 1.167. One common scale would make the longer side grow
    // more.
    EXPECT_NEAR(pulsed.LocalScale().x, 1 + 20.0f / 300, 0.01f);
    EXPECT_NEAR(pulsed.LocalScale().y, 1 + 20.0f / 120, 0.01f);
    EXPECT_EQ(pulsed.LocalScale().z, 1);
}

}  // namespace
}  // namespace cr
