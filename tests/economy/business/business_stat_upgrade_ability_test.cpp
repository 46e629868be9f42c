/*
 * Checks that a business parameter feeds a stat of the workers in the scene and leaves a character
 * without the worker children alone. The fixture writes a gym and two kinds of character as JSON
 * content, Make brings each into the scene, and Strength reads the outcome. Order matters in the
 * test: one worker stands there before the gym and another comes after it, which covers both ways
 * of meeting.
 */
#include "economy/business/stats/business_stat_upgrade_ability.h"

#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "world/characters/character.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

// A gym whose training raises the strength of every worker; a worker, and a bystander who is none.
const char* const Gym = R"({ "$assets": {
    "test_strength": { "$type": "StatConfig" },
    "test_training": { "$type": "ParameterTypeConfig", "Id": "TestTraining" },
    "test_gym": { "$type": "BusinessConfig", "Id": "TestGym", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] },
        { "$type": "BusinessParameterConfig", "Parameters": [ { "Type": "test_training", "Borders": [9],
            "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 1, "delta": 2 } } ] } ] } } })";

// Both characters share the same stats, with a base strength of 10, and differ just in the two
// worker children, so a difference in strength comes from those.
std::string Person(bool isWorker) {
    return std::string(R"({ "Character": {}, "children": [
        { "name": "stats", "StatsContainerAbility": {},
          "StatElement": { "Config": "test_strength", "Stat": { "BaseValue": 10 } } })") +
           (isWorker ? R"(, { "name": "marker", "CharacterWorkerAbility": {} },
        { "name": "workPlace", "WorkerInteractableProvider": {} })"
                     : "") +
           "] }";
}

class BusinessStatUpgradeAbilityTest : public GameTest {
protected:
    BusinessStatUpgradeAbilityTest()
        : GameTest({{"configs/test_gym.jsonc", Gym},
                    {"templates/test/gym.jsonc", R"({ "Business": { "BusinessConfig": "test_gym" }, "children": [
                        { "name": "parameters", "ParameterContainerAbility": {} },
                        { "name": "upgrade", "BusinessUpgradeAbility": {} },
                        { "name": "training", "BusinessStatUpgradeAbility": {
                            "statParameterConfig": "test_training", "statConfig": "test_strength" } } ] })"},
                    {"templates/test/worker.jsonc", Person(true)},
                    {"templates/test/bystander.jsonc", Person(false)}}) {}

    template <class T>
    T& Make(const std::string& name) {
        T& made = Instantiate(*GameContent().Template("test/" + name).GetComponent<T>());
        // The new object gets a step of play before it is handed over, so the caller reads it
        // after its abilities could act.
        Play(1);
        return made;
    }
    static float Strength(const Character& character) {
        return character.GetAbility<StatsContainerAbility>()
            ->GetStatByConfig(&GameContent().Get<StatConfig>("test_strength"))
            ->Stat.GetValue();
    }
};

TEST_F(BusinessStatUpgradeAbilityTest, EveryWorkerGetsTheTrainingWhenItComesAndAsItRises) {
    Character& early = Make<Character>("worker");
    Character& bystander = Make<Character>("bystander");
    Business& gym = Make<Business>("gym");
    // On level 0 the training is worth 1 + 0 * 2 = 1, so 10 becomes 11.
    EXPECT_EQ(Strength(early), 11);
    gym.GetAbility<ParameterContainerAbility>()->TryGetParameter("TestTraining")->SetLevel(2);
    // Level 2 is worth 1 + 2 * 2 = 5. It replaces the earlier bonus instead of adding to it: 10 +
    // 5 = 15, not 16.
    EXPECT_EQ(Strength(early), 15);
    EXPECT_EQ(Strength(Make<Character>("worker")), 15) << "a worker that comes later";
    EXPECT_EQ(Strength(bystander), 10);
}

}  // namespace
}  // namespace cr
