#include "ui/tutorial/tutorial_highlight.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/tutorial/tutorial_world_highlight.h"
#include "ui/windows/i_window_manager.h"

namespace cr {
namespace {

std::string Framing(std::string_view tag, std::string_view extra = "") {
    return Format(R"({{ "$type": "ExternalYieldInstructionConfig", "Instruction": {{ "$type": "Sequence",
        "Instructions": [ {{ "$type": "ShowTutorialHighlightInstruction", {1}
            "provider": {{ "$type": "UIElementProvider", "validators": [ {{ "$type": "TagValidator", "tag": "{0}" }} ] }} }},
          {{ "$type": "WaitButtonClickInstruction",
            "provider": {{ "$type": "UIElementProvider", "validators": [ {{ "$type": "TagValidator", "tag": "{0}" }} ] }} }},
          {{ "$type": "HideTutorialHighlightInstruction" }} ] }} }})",
                  tag, extra);
}

class TutorialHighlightTest : public GameTest, protected ScriptedSteps {
protected:
    TutorialHighlightTest()
        : GameTest({{"configs/test_highlights.jsonc",
                     R"({ "$assets": { "test_a": { "$type": "Tag" }, "test_b": { "$type": "Tag" },
                          "frame_a": )" +
                         Framing("test_a", R"("overrideScale": true, "scale": 1.2,)") + R"(, "frame_b": )" +
                         Framing("test_b") + R"(,
                          "mark_world": { "$type": "ExternalYieldInstructionConfig", "Instruction": {
                              "$type": "ShowTutorialWorldHighlightInstruction", "size": [120, 80], "delta": [0, 50],
                              "provider": { "$type": "SceneObjectProvider", "validators": [
                                  { "$type": "TagValidator", "tag": "test_a" } ] } } },
                          "unmark_world": { "$type": "ExternalYieldInstructionConfig", "Instruction": {
                              "$type": "HideTutorialWorldHighlightInstruction" } } } })"},
                    {"templates/test/lamp.jsonc", R"({ "name": "lamp", "TagComponent": { "Tag": "test_a" } })"},
                    {"templates/test/caption.jsonc", R"({ "name": "caption", "RectTransform": { "Size": [700, 260] },
                        "Label": { "Text": "A raid needs a free worker" } })"},
                    {"templates/test/bar.jsonc", R"({ "name": "bar", "RectTransform": { "Size": [1000, 80] },
                        "Label": { "Text": "Build Crew House", "Align": "Left" } })"},
                    {"templates/test/price.jsonc", R"({ "name": "price", "RectTransform": { "Size": [110, 80] },
                        "Label": { "Text": "150/40" } })"},
                    {"templates/test/price_row.jsonc", R"({ "name": "priceRow", "RectTransform": { "Size": [300, 100] },
                        "HorizontalLayout": { "Spacing": 60, "Align": "Center" }, "children": [
                            { "name": "coin", "RectTransform": { "Size": 100 },
                              "Image": { "Sprite": "hand", "RaycastTarget": false } },
                            { "name": "amount", "RectTransform": { "Size": [110, 80] }, "Label": { "Text": "150" } } ] })"},
                    {"templates/test/target.jsonc", R"({ "params": { "tag": null },
                        "RectTransform": { "Size": [200, 100] }, "CanvasGroup": {}, "UIElement": {}, "Image": {},
                        "Button": {}, "TagComponent": { "Tag": "$tag" } })"},
                    {"templates/test/test_a.jsonc", R"({ "use": "test/target", "tag": "test_a" })"},
                    {"templates/test/test_b.jsonc", R"({ "use": "test/target", "tag": "test_b" })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        Service<IWindowManager>().Initialize();
        Service<IUIManager>().OnActivate();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
    }

    static SceneObject& Place(std::string_view tag) {
        SceneObject& target = Instantiate(GameContent().Template("test/" + std::string(tag)),
                                          &Service<IUIManager>().Root()->GetTransform());
        return target;
    }
    static TutorialHighlight& Highlight() { return *Service<IUIManager>().Root()->TutorialHighlight; }
    static Vec2 SizeOf(const SceneObject& object) { return object.GetComponent<RectTransform>()->Size(); }
};

TEST_F(TutorialHighlightTest, TheFramedPieceIsLiftedFollowedAndReleasedByItsTap) {
    SceneObject& a = Place("test_a");
    const Task<> run = RunScript("frame_a");
    Play(2);
    EXPECT_EQ(Highlight().Target(), a.GetComponent<RectTransform>());
    ASSERT_NE(a.GetComponent<Canvas>(), nullptr);
    EXPECT_GT(a.GetComponent<Canvas>()->SortingOrder(), Highlight().GetComponentInParent<Canvas>()->SortingOrder());
    a.GetComponent<RectTransform>()->SetSize({300, 50});
    PlaySeconds(0.5);
    EXPECT_NEAR(SizeOf(Highlight().GetObject()).x, 360, 0.01);
    EXPECT_NEAR(SizeOf(Highlight().GetObject()).y, 60, 0.01);

    a.GetComponent<Button>()->OnPointerClick({});
    Play(3);
    EXPECT_TRUE(run.IsFinished());
    EXPECT_EQ(Highlight().Target(), nullptr);
    EXPECT_EQ(a.GetComponent<Canvas>(), nullptr);
}

TEST_F(TutorialHighlightTest, ASecondShowReleasesTheFirstAndADestroyedTargetIsLetGo) {
    SceneObject& a = Place("test_a");
    SceneObject& b = Place("test_b");
    RunScript("frame_a");
    Play(2);
    RunScript("frame_b");
    Play(2);
    EXPECT_EQ(a.GetComponent<Canvas>(), nullptr);
    EXPECT_NE(b.GetComponent<Canvas>(), nullptr);
    EXPECT_NEAR(SizeOf(Highlight().GetObject()).x, 200, 0.01);

    Destroy(&b);
    Play(2);
    EXPECT_EQ(Highlight().Target(), nullptr);
}

TEST_F(TutorialHighlightTest, TheHandPointsFromAboveAtAPieceOnTheFootOfTheScreen) {
    SceneObject& a = Place("test_a");
    RunScript("frame_a");
    Play(2);
    const SceneObject& below = *Highlight().GetObject().Find("hand");
    const SceneObject& above = *Highlight().GetObject().Find("handAbove");
    EXPECT_TRUE(below.IsActiveSelf());
    EXPECT_FALSE(above.IsActiveSelf());

    auto& rect = *a.GetComponent<RectTransform>();
    rect.SetAnchors(Anchors::At(Alignment::Bottom));
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({0, 0});
    Play(2);
    EXPECT_FALSE(below.IsActiveSelf());
    EXPECT_TRUE(above.IsActiveSelf());
}

// A piece that runs to an edge or sits in a corner, as the quest bar and the bottom bar's buttons do, is framed
// inside the screen on the tallest and on the widest phone shape, with the frame's pulse at its largest. A piece much
// wider than the frame's first size, as the quest bar is, pulses by as many units as a small one.
TEST_F(TutorialHighlightTest, TheFrameStaysOnTheScreenAroundAPieceAtItsEdge) {
    struct Case {
        Vec2 screen;
        Alignment corner;
        Vec2 size{200, 100};
    };
    for (const Case& c : {Case{{450, 1050}, Alignment::TopRight}, Case{{450, 1050}, Alignment::BottomLeft},
                          Case{{720, 960}, Alignment::Right}, Case{{720, 960}, Alignment::BottomRight},
                          Case{{450, 1050}, Alignment::BottomRight, {820, 110}}}) {
        Engine::Current().Screen() = {.Width = static_cast<int>(c.screen.x), .Height = static_cast<int>(c.screen.y)};
        SceneObject& a = Place("test_a");
        auto& rect = *a.GetComponent<RectTransform>();
        rect.SetSize(c.size);
        rect.SetAnchors(Anchors::At(c.corner));
        rect.SetPivot(Anchors::At(c.corner).Min);
        rect.SetAnchoredPosition({0, 0});
        RunScript("frame_a");
        const Rect screen{0, 0, c.screen.x, c.screen.y};
        SceneObject& frame = *Highlight().GetObject().Find("frame");
        for (int step = 0; step < 8; ++step) {
            PlaySeconds(0.25);
            const Rect framed = RectTransform::Of(frame).ScreenRect();
            EXPECT_EQ(framed.Intersection(screen), framed) << c.screen.x << "x" << c.screen.y << " at " << step;
            EXPECT_TRUE(framed.Contains(rect.ScreenCenter()));
        }
        a.GetComponent<Button>()->OnPointerClick({});
        Play(3);
        Destroy(&a);
        Play(1);
    }
}

// A line of text under the piece, as under a raid's hero card, keeps the hand off it: it points from another side.
TEST_F(TutorialHighlightTest, TheHandPointsFromASideWithoutTextAtAPieceAboveALine) {
    Place("test_a");
    SceneObject& caption = Place("caption");
    RectTransform::Of(caption).SetAnchoredPosition({0, -200});
    RunScript("frame_a");
    Play(2);
    const Rect text = RectTransform::Of(caption).ScreenRect();
    int shown = 0;
    for (const std::string_view name :
         {"hand", "handAbove", "handRight", "handLeft", "handAboveLeft", "handAboveRight", "handAboveLeftSteep"}) {
        SceneObject& hand = *Highlight().GetObject().Find(name);
        if (hand.IsActiveSelf()) {
            ++shown;
            EXPECT_NE(name, "hand");
            EXPECT_FALSE(RectTransform::Of(hand).ScreenRect().Overlaps(text)) << name;
        }
    }
    EXPECT_EQ(shown, 1);
}

// A price under the piece whose coin lies where the hand below would be, as a bed's under its buy button: the hand
// keeps off the coin as well as the amount.
TEST_F(TutorialHighlightTest, TheHandKeepsOffAPricesIconAsWellAsItsAmount) {
    Place("test_a");
    SceneObject& row = Place("price_row");
    RectTransform::Of(row).SetAnchoredPosition({60, -210});
    RunScript("frame_a");
    Play(2);
    const Rect coin = RectTransform::Of(*row.Find("coin")).ScreenRect();
    ASSERT_FALSE(coin.IsEmpty());
    int shown = 0;
    for (const std::string_view name :
         {"hand", "handAbove", "handRight", "handLeft", "handAboveLeft", "handAboveRight", "handAboveLeftSteep"}) {
        SceneObject& hand = *Highlight().GetObject().Find(name);
        if (hand.IsActiveSelf()) {
            ++shown;
            EXPECT_NE(name, "hand");
            EXPECT_FALSE(RectTransform::Of(hand).ScreenRect().Overlaps(coin)) << name;
        }
    }
    EXPECT_EQ(shown, 1);
}

// A button in the screen's lower right corner with its price above its right half, as a panel's last row has: below
// and to either side the hand would be off the screen, and above it would be on the price, so it comes in over the
// button's left corner.
TEST_F(TutorialHighlightTest, TheHandLeavesThePriceOverAButtonInTheLowerRightCornerInSight) {
    SceneObject& a = Place("test_a");
    auto& rect = *a.GetComponent<RectTransform>();
    rect.SetAnchors(Anchors::At(Alignment::BottomRight));
    rect.SetPivot({1, 0});
    rect.SetAnchoredPosition({-60, 120});
    SceneObject& price = Place("price");
    auto& priceRect = RectTransform::Of(price);
    priceRect.SetAnchors(Anchors::At(Alignment::BottomRight));
    priceRect.SetPivot({1, 0});
    priceRect.SetAnchoredPosition({-60, 310});
    RunScript("frame_a");
    Play(2);
    int shown = 0;
    for (const std::string_view name :
         {"hand", "handAbove", "handRight", "handLeft", "handAboveLeft", "handAboveRight", "handAboveLeftSteep"}) {
        shown += Highlight().GetObject().Find(name)->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    // The slanted hand's own square, about its centre: the turned picture's bounding box is larger than the hand.
    SceneObject& slanted = *Highlight().GetObject().Find("handAboveLeft");
    ASSERT_TRUE(slanted.IsActiveSelf());
    const Rect turned = RectTransform::Of(slanted).ScreenRect();
    const Vec2 side(turned.width / (std::cos(glm::radians(35.0f)) + std::sin(glm::radians(35.0f))));
    const Rect square = Rect::FromMinMax(turned.Center() - side * 0.5f, turned.Center() + side * 0.5f);
    EXPECT_FALSE(square.Overlaps(priceRect.ScreenRect()));
}

// A button in the middle of the screen's foot under a wide bar whose text starts at the left, as the bottom bar's
// buttons stand under the quest bar: the hand comes in over the button's right corner, onto the bar's empty end, and
// leaves its letters in sight though it lies on the bar's rectangle.
TEST_F(TutorialHighlightTest, TheHandLeavesTheLettersOfALineAboveAButtonAtTheFootInSight) {
    SceneObject& a = Place("test_b");
    auto& rect = *a.GetComponent<RectTransform>();
    rect.SetAnchors(Anchors::At(Alignment::Bottom));
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({0, 20});
    SceneObject& bar = Place("bar");
    auto& barRect = RectTransform::Of(bar);
    barRect.SetAnchors(Anchors::At(Alignment::Bottom));
    barRect.SetPivot({0.5f, 0});
    barRect.SetAnchoredPosition({0, 140});
    RunScript("frame_b");
    PlaySeconds(0.5);  // past the frame's pop
    SceneObject& slanted = *Highlight().GetObject().Find("handAboveRight");
    ASSERT_TRUE(slanted.IsActiveSelf());
    const Rect letters = bar.GetComponent<Label>()->TextRect();
    const Vec2 lettersEnd = barRect.GetTransform().TransformPoint(Vec3(letters.Max(), 0));
    // The hand's own square, about the centre of the turned picture's larger box.
    const Rect turned = RectTransform::Of(slanted).ScreenRect();
    const float side = turned.width / (std::cos(glm::radians(35.0f)) + std::sin(glm::radians(35.0f)));
    EXPECT_GT(turned.Center().x - side / 2, lettersEnd.x) << "the hand is on the letters";
    EXPECT_TRUE(turned.Overlaps(barRect.ScreenRect())) << "it lies on the bar's empty end";
}

// The same under a bar whose letters run over the whole button, as the quest bar's do over CREW on a narrow phone,
// with the neighbours' names at their foot on either side: the hand comes in steeply from the left, over the
// neighbour's top, and keeps off the bar's letters.
TEST_F(TutorialHighlightTest, TheHandComesInSteeplyUnderALineThatRunsOverTheWholeButton) {
    SceneObject& a = Place("test_b");
    auto& rect = *a.GetComponent<RectTransform>();
    rect.SetAnchors(Anchors::At(Alignment::Bottom));
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({0, 100});
    SceneObject& bar = Place("bar");
    auto& barRect = RectTransform::Of(bar);
    barRect.SetAnchors(Anchors::At(Alignment::Bottom));
    barRect.SetPivot({0.5f, 0});
    barRect.SetAnchoredPosition({60, 310});
    bar.GetComponent<Label>()->SetText("Build Crew House and the Corner Dice");
    for (const float side : {-1.0f, 1.0f}) {
        auto& name = RectTransform::Of(Place("price"));
        name.SetAnchors(Anchors::At(Alignment::Bottom));
        name.SetPivot({0.5f, 0});
        name.SetAnchoredPosition({side * 230, 0});
    }
    RunScript("frame_b");
    PlaySeconds(0.5);
    SceneObject& steep = *Highlight().GetObject().Find("handAboveLeftSteep");
    ASSERT_TRUE(steep.IsActiveSelf());
    const Rect letters = bar.GetComponent<Label>()->TextRect();
    const Vec2 lettersStart = barRect.GetTransform().TransformPoint(Vec3(letters.Min(), 0));
    const Rect turned = RectTransform::Of(steep).ScreenRect();
    const float side = turned.width / (std::cos(glm::radians(65.0f)) + std::sin(glm::radians(65.0f)));
    EXPECT_LT(turned.Center().y + side / 2, lettersStart.y) << "the hand is on the letters";
}

TEST_F(TutorialHighlightTest, TheWorldMarkerPopsOverItsObjectAndKeepsFollowingItWhenHidden) {
    SceneObject& lamp = Instantiate(GameContent().Template("test/lamp"));
    Play(1);
    RunScript("mark_world");
    Play(1);
    TutorialWorldHighlight& marker = *Service<IUIManager>().Root()->TutorialWorldHighlight;
    EXPECT_EQ(marker.Target.Get(), &lamp.GetTransform());
    EXPECT_GT(marker.GetTransform().LocalScale().x, 1.5f);
    PlaySeconds(0.5);
    EXPECT_NEAR(marker.GetTransform().LocalScale().x, 1, 0.01f);
    EXPECT_EQ(marker.SelfTransform().Size(), Vec2(120, 80));
    RunScript("unmark_world");
    PlaySeconds(0.5);
    EXPECT_EQ(marker.Target.Get(), &lamp.GetTransform());
}

}  // namespace
}  // namespace cr
