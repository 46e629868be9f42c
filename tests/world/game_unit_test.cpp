/*
 * Follows the colour of one lamp as requests for it come and go. The ability turns the blue bulb
 * red, a white request of higher standing covers that, and taking each away brings back what lies
 * below.
 */
#include "app/materials/material_property_modifier.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"
#include "world/game_unit/tween_color_animation_ability.h"

namespace cr {
namespace {

using GameUnitTest = EngineTest;

TEST_F(GameUnitTest, AColourAnimationYieldsToAStrongerRequestAndEndsWithItsAbility) {
    LoadContent({{"scenes/lamp.jsonc", R"({ "children": [ { "GameUnit": {}, "children": [
        { "name": "bulb", "MaterialPropertyColorModifier": { "Type": {} }, "MeshRenderer": { "Model": { "box": [1, 1, 1] },
          "Materials": [ { "Colors": { "_Color": "#0000FF" } } ] } },
        { "TweenColorAnimationAbility": { "objects": [ "bulb" ], "to": "#FF0000", "duration": 0.5 } } ] } ] })"}});
    Scenes().LoadNow("lamp");
    auto& modifier = *Scenes().FindComponent<MaterialPropertyColorModifier>();
    // Read from the renderer's overrides, with a clear fallback so that a missing override fails
    // the comparison.
    const auto shown = [&] { return modifier.Renderer->Overrides().GetColor("_Color", Color::Clear()).ToHex(); };
    // Twice the animation's 0.5, so red has been reached.
    Wait(1);
    EXPECT_EQ(shown(), "#FF0000");

    const Object flash;
    modifier.AddModifier(&flash, Color::White(), 0);
    EXPECT_EQ(shown(), "#FFFFFF");
    modifier.RemoveModifier(&flash);
    EXPECT_EQ(shown(), "#FF0000");

    Scenes().FindComponent<GameUnit>()->RemoveAbility<TweenColorAnimationAbility>();
    EXPECT_EQ(shown(), "#0000FF");
}

}  // namespace
}  // namespace cr
