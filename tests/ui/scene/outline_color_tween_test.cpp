/*
 * Checks on a live object that a second colour tween takes over from one still running, and that a
 * reset needs no time to pass.
 */
#include "ui/scene/outline_color_tween.h"

#include "engine/render/model_outline.h"
#include "support/game_test.h"

namespace cr {
namespace {

class OutlineColorTweenTest : public GameTest {
protected:
    OutlineColorTweenTest()
        : GameTest({{"templates/test/outlined.jsonc", R"({ "ModelOutline": { "OutlineColor": [1, 1, 1, 1] },
                        "OutlineColorTween": { "Outline": ".", "Duration": 1 } })"}}) {}
};

TEST_F(OutlineColorTweenTest, ANewColourStopsTheLastTweenAndAResetIsImmediate) {
    SceneObject& object = Instantiate(GameContent().Template("test/outlined"));
    auto& tween = *object.GetComponent<OutlineColorTween>();
    const auto& outline = *object.GetComponent<ModelOutline>();
    tween.TweenColor({1, 0, 0, 1});
    PlaySeconds(0.5);
    tween.TweenColor({0, 0, 1, 1});
    // The second tween starts at 0.5 s and lasts 1 s, so 1.1 s finishes it with 0.1 s to spare.
    PlaySeconds(1.1);
    EXPECT_EQ(outline.OutlineColor, Color(0, 0, 1, 1));
    tween.ResetColor({0, 1, 0, 1});
    // No time is played after the reset, so the colour must be there when the call returns.
    EXPECT_EQ(outline.OutlineColor, Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace cr
