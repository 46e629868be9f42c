/*
 * Checks a profit number's rise, fade and end by playing game time, and the pulse animation's
 * starting scale by plain calculation. The scene template names each part that the profit
 * component moves, fills in or fades.
 */
#include "ui/effects/profit_numbers.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/label.h"
#include "support/game_test.h"
#include "ui/effects/pulse_animation.h"

namespace cr {
namespace {

class ProfitNumbersTest : public GameTest {
protected:
    ProfitNumbersTest()
        : GameTest({{"templates/test/profit.jsonc", R"({ "RectTransform": {}, "CanvasGroup": {},
                        "ProfitNumbers": { "AnimTransform": "moving", "Text": "moving/text",
                                           "CurrencyImage": "moving/icon", "CanvasGroup": "." },
                        "children": [ { "name": "moving", "RectTransform": {}, "children": [
                            { "name": "icon", "Image": {} }, { "name": "text", "Label": {} } ] } ] })"}}) {}
};

TEST_F(ProfitNumbersTest, AProfitRisesFadesAndIsGoneAfterItsTime) {
    // Held by a handle, which turns false once the object is destroyed; a plain reference would
    // dangle at the last check.
    Handle<SceneObject> number = &Instantiate(GameContent().Template("test/profit"));
    number->GetComponent<ProfitNumbers>()->Init(250, nullptr);
    EXPECT_EQ(number->Find("moving/text")->GetComponent<Label>()->Text(), "250");
    PlaySeconds(0.2);
    EXPECT_EQ(number->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_NEAR(number->Find("moving")->GetTransform().LocalPosition().y, 100, 30);
    // This makes 2.05 seconds in all, just short of the 2.1 at which the number goes; the next 0.1
    // passes it.
    PlaySeconds(1.85);
    ASSERT_TRUE(number);
    EXPECT_LT(number->GetComponent<CanvasGroup>()->Alpha(), 0.2f);
    PlaySeconds(0.1);
    EXPECT_FALSE(number) << "destroyed after 0.1 + 2 x 1 seconds";
}

TEST(PulseAnimationTest, AWideOrTallRectangleSwellsMoreAcrossItsShortSide) {
    EXPECT_EQ(PulseAnimation::StartScaleFor({200, 100}), Vec3(1, 1.25f, 0));
    EXPECT_EQ(PulseAnimation::StartScaleFor({100, 200}), Vec3(1.25f, 1, 0));
    // With no short side, the square stays at 1 on every axis.
    EXPECT_EQ(PulseAnimation::StartScaleFor({50, 50}), Vec3(1));
}

}  // namespace
}  // namespace cr
