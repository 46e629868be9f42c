/*
 * Checks that a health bar follows the fighter it was set up with: the bar at once, the trail
 * behind it with a delay, and the whole object hidden when the fighter dies. Damage reaches the
 * bar within the call, whereas the trail moves only as frames are played.
 */
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "world/characters/character.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/overlays/health_bar_floating_canvas.h"

namespace cr {
namespace {

const char* const BarredFighter = R"({ "Character": { "Level": 3 }, "children": [
    { "name": "stats", "StatsContainerAbility": {}, "children": [
        { "StatElement": { "Config": "health", "Stat": { "BaseValue": 100 } } } ] },
    { "name": "health", "HealthAbility": { "HealthConfig": "health" } } ] })";

// The references have the form of a child's name, a colon and a component, so renaming a child
// means changing its reference too.
const char* const HealthBar = R"({ "name": "HealthBar", "RectTransform": { "Size": [200, 40] }, "FloatingCanvas": {},
  "HealthBarFloatingCanvas": { "Bar": "bar:Image", "DelayedBar": "delayed:Image", "LevelText": "level:Label" },
  "children": [ { "name": "delayed", "Image": {} }, { "name": "bar", "Image": {} }, { "name": "level", "Label": {} } ] })";

class HealthBarTest : public GameTest {
protected:
    HealthBarTest()
        : GameTest({{"templates/test/barred_fighter.jsonc", BarredFighter},
                    {"templates/test/health_bar.jsonc", HealthBar}}) {}
};

TEST_F(HealthBarTest, TheBarDropsAtOnceTheTrailFollowsAndItGoesWithTheFighter) {
    Character& fighter = Instantiate(*GameContent().Template("test/barred_fighter").GetComponent<Character>());
    auto& bar = Instantiate(*GameContent().Template("test/health_bar").GetComponent<HealthBarFloatingCanvas>());
    Play(1);
    // Setup ties the bar to the fighter, and the level text and the full trail are already right
    // when it returns.
    bar.Setup(fighter);
    const Image& fill = *bar.GetObject().Find("bar")->GetComponent<Image>();
    const Image& trail = *bar.GetObject().Find("delayed")->GetComponent<Image>();
    EXPECT_EQ(bar.GetObject().Find("level")->GetComponent<Label>()->Text(), "lv.3");
    EXPECT_FLOAT_EQ(trail.FillAmount(), 1);

    fighter.GetAbility<HealthAbility>()->Damage({.Amount = 40});
    // 100 - 40 leaves 60 of 100. No frame is played before this check, so the fill must change
    // inside the damage call.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.6f);
    // After 0.2 seconds the trail must not have moved yet, and after 0.6 it must have caught up
    // with the bar.
    PlaySeconds(0.2);
    EXPECT_FLOAT_EQ(trail.FillAmount(), 1) << "the trail waits a moment";
    PlaySeconds(0.4);
    EXPECT_FLOAT_EQ(trail.FillAmount(), 0.6f);

    // The blow exceeds the 60 health that are left. The bar is switched off in the same call but
    // not destroyed, so it can still be asked here.
    fighter.GetAbility<HealthAbility>()->Damage({.Amount = 100});
    EXPECT_FALSE(bar.GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace cr
