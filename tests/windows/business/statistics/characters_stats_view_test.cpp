/*
 * Checks a label that shows the summed strength of the workers in the world. The fixture supplies
 * the characters and the label as small templates, and the test spawns, changes and destroys
 * characters while it reads the label's text. The sum has to follow both who is present and each
 * worker's own stat, but just while the view is active.
 */
#include "windows/business/statistics/characters_stats_view.h"

#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "world/characters/character.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

// Workers with some strength, a passer-by who is no worker, and a label that adds up the workers' strength.
class CharactersStatsViewTest : public GameTest {
protected:
    // The worker and the passer-by differ in the WorkerInteractableProvider, which makes a
    // character count; the passer-by's 9 would stand out in any sum. The strong worker reuses the
    // worker's template with strength 3 in place of 1.
    CharactersStatsViewTest()
        : GameTest({{"configs/test_strength.jsonc", R"({ "$type": "StatConfig" })"},
                    {"templates/test/worker.jsonc", R"({ "params": { "strength": 1 }, "Character": {}, "children": [
            { "StatsContainerAbility": {}, "StatElement": { "Config": "test_strength", "Stat": { "BaseValue": "$strength" } } },
            { "WorkerInteractableProvider": {} } ] })"},
                    {"templates/test/strong.jsonc", R"({ "use": "test/worker", "strength": 3 })"},
                    {"templates/test/passer.jsonc", R"({ "Character": {}, "children": [
            { "StatsContainerAbility": {}, "StatElement": { "Config": "test_strength", "Stat": { "BaseValue": 9 } } } ] })"},
                    {"templates/test/total.jsonc", R"({ "Canvas": {}, "children": [ { "name": "sum",
            "Label": {}, "CharactersStatsView": { "statConfig": "test_strength", "statLable": ".:Label" } } ] })"}}) {}

    Character& Spawn(const std::string& name) {
        Character& character = Instantiate(*GameContent().Template("test/" + name).GetComponent<Character>());
        Play(1);
        return character;
    }
    static Stat& StrengthOf(const Character& character) {
        return character.GetAbility<StatsContainerAbility>()->StatElements().front()->Stat;
    }
    std::string Sum() const { return _total->Find("sum")->GetComponent<Label>()->PlainText(); }

    Handle<SceneObject> _total;
};

TEST_F(CharactersStatsViewTest, TheSumFollowsTheWorkersAndTheirStatWhileTheViewIsOn) {
    Character& first = Spawn("worker");
    Spawn("passer");
    _total = Instantiate(GameContent().Template("test/total"));
    Play(1);
    EXPECT_EQ(Sum(), "1");
    Character& strong = Spawn("strong");
    EXPECT_EQ(Sum(), "4") << "a worker who comes is counted at once";
    // 4 from the first and 3 from the strong one make 7, with no frame played in between.
    StrengthOf(first).ChangeBaseValue(4);
    EXPECT_EQ(Sum(), "7");

    DestroyObjectOf(&strong);
    Play(1);
    EXPECT_EQ(Sum(), "4");

    // While the view is off, the label keeps its old 4 though the stat is 10; switching it on must
    // sum anew, since the change was missed.
    _total->Find("sum")->SetActive(false);
    StrengthOf(first).ChangeBaseValue(10);
    EXPECT_EQ(Sum(), "4");
    _total->Find("sum")->SetActive(true);
    EXPECT_EQ(Sum(), "10");
}

}  // namespace
}  // namespace cr
