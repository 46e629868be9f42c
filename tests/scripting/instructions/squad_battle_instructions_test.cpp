/*
 * Stages a battle between a crew with a hero and a gang, and runs the steps that start it, wait
 * for it or for its hero, and scale a character's stat. Yard puts the staged ground into the
 * scene, RunScript starts steps by name, and the tests read squads, stats and tasks as time is
 * played. The battle steps name the ground only by its test_drill tag. The stat steps reach their
 * character through a processor variable, which the test has to add before it runs them.
 */
#include "engine/content/content.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"
#include "world/battles/spawn_squad_ability.h"
#include "world/battles/squad_battle_ability.h"
#include "world/battles/test_fighter.h"
#include "world/characters/character.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

// Returns a config without a name, so the caller writes the asset name in front of it. The
// instruction is inserted as it stands and keeps its single braces.
std::string DrillStep(std::string_view instruction) {
    return Format(R"({{ "$type": "ExternalYieldInstructionConfig", "Instruction": {0} }})", instruction);
}

// A tagged ground in an area where a crew of two with a hero meets a gang of two.
const char* const DrillYard = R"({ "name": "yard", "Area": { "AreaConfig": "test_yard" }, "children": [
    { "name": "ground", "GameUnit": {}, "children": [
        { "TagAbility": { "Tags": ["test_drill"] } },
        { "name": "battle", "SquadBattleAbility": { "squadTeams": ["crew", "gang"] } },
        { "name": "crew", "position": [-1, 0, 0], "rotation": [0, -90, 0], "GameUnit": {}, "children": [
            { "name": "squad", "SpawnSquadAbility": { "unitPrefab": "@test/drill_fighter", "heroPrefab": "@test/drill_fighter",
                "unitCount": 2, "unitInRowCount": 2, "healthStatConfig": "health", "damageStatConfig": "damage" } },
            { "name": "side", "GameUnitGroupAbility": { "group": "configs/characters/crew" } } ] },
        { "name": "gang", "position": [1, 0, 0], "rotation": [0, 90, 0], "GameUnit": {}, "children": [
            { "name": "squad", "SpawnSquadAbility": { "unitPrefab": "@test/drill_fighter", "unitCount": 2,
                "unitInRowCount": 2, "healthStatConfig": "health", "damageStatConfig": "damage" } },
            { "name": "side", "GameUnitGroupAbility": { "group": "test_drill_gang" } } ] } ] } ] })";

class SquadBattleInstructionsTest : public GameTest, protected ScriptedSteps {
protected:
    // The two start steps differ only in the "wait" field: "start" sets it to false and ends while
    // the battle goes on, whereas "start_waiting" leaves it out and lasts as long as the battle.
    // Both name the crew as the player's group and the gang as the enemy.
    SquadBattleInstructionsTest()
        : GameTest(
              {{"configs/test_drill.jsonc",
                R"({ "$assets": { "test_drill": { "$type": "Tag" },
                          "test_drill_gang": { "$type": "CharactersGroup", "Guid": "TestDrillGang" },
                          "test_yard": { "$type": "AreaConfig", "Id": 97, "LocationConfig": "configs/locations/old_quarter",
                                         "Name": "Yard", "CharactersGroup": "test_drill_gang" },
                          "start_waiting": )" +
                    DrillStep(R"({ "$type": "StartSquadBattleInstruction", "tag": "test_drill",
                                   "playerGroup": "configs/characters/crew", "enemyGroup": "test_drill_gang" })") +
                    R"(, "start": )" +
                    DrillStep(R"({ "$type": "StartSquadBattleInstruction", "tag": "test_drill", "wait": false,
                                   "playerGroup": "configs/characters/crew", "enemyGroup": "test_drill_gang" })") +
                    R"(, "wait_battle": )" +
                    DrillStep(R"({ "$type": "WaitSquadBattleInstruction", "tag": "test_drill" })") +
                    R"(, "wait_hero": )" +
                    DrillStep(R"({ "$type": "WaitSquadBattleHeroSpawnedInstruction", "tag": "test_drill",
                                   "charactersGroup": "configs/characters/crew" })") +
                    R"(, "slow_down": )" +
                    DrillStep(R"({ "$type": "AddStatMultiplier", "characterKey": "walker", "multiplierKey": "slow",
                                   "statConfig": "move_speed", "value": 0.5 })") +
                    R"(, "speed_up": )" +
                    DrillStep(R"({ "$type": "RemoveStatMultiplier", "characterKey": "walker", "multiplierKey": "slow",
                                   "statConfig": "move_speed" })") +
                    "} }"},
               {"templates/test/drill_fighter.jsonc", TestFighter},
               {"templates/test/yard.jsonc", DrillYard}}) {}

    void SetUp() override {
        GameTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
    }

    // Plays one frame after placing the yard, so that callers work with objects that have been
    // through an update.
    SceneObject& Yard() {
        SceneObject& yard = Instantiate(GameContent().Template("test/yard"));
        Play(1);
        return yard;
    }
    // The search starts from the side's own object because both sides have a child called "squad".
    // The side must be "crew" or "gang", as the result is used without a check.
    static SpawnSquadAbility& Squad(SceneObject& yard, std::string_view side) {
        return *yard.Find(side)->GetComponentInChildren<SpawnSquadAbility>();
    }
    // Looks the stat up by the same config that the yard gives its squads as healthStatConfig.
    static float Health(const Character& character) {
        return character.GetAbility<StatsContainerAbility>()
            ->GetStatByConfig(&GameContent().Get<StatConfig>("health"))
            ->Stat.GetValue();
    }
};

TEST_F(SquadBattleInstructionsTest, AStagedBattleIsWonByThePlayerWhoseHeroCannotFallEither) {
    SceneObject& yard = Yard();
    // Started before the battle, so that it is already waiting when the hero is spawned.
    const Task<> hero = RunScript("wait_hero");
    const Task<> start = RunScript("start");
    Play(1);
    EXPECT_TRUE(start.IsFinished());
    EXPECT_TRUE(hero.IsFinished());
    // This wait joins a battle that is already under way, since "start" did not stay to wait for
    // it.
    const Task<> battle = RunScript("wait_battle");

    SpawnSquadAbility& crew = Squad(yard, "crew");
    ASSERT_NE(crew.Hero(), nullptr);
    // The hero counts as a member: unitCount is 2, and the hero makes 3. The loop below therefore
    // checks its health as well.
    EXPECT_EQ(crew.Units().size(), 3u);
    for (const Handle<Character>& member : crew.Units()) {
        // With infinite health no crew member can be worn down, so the outcome does not hang on
        // damage or on who strikes first. The gang's health stays finite, between 3 and 5, so the
        // battle can end.
        EXPECT_EQ(Health(*member), std::numeric_limits<float>::infinity());
    }
    for (const Handle<Character>& enemy : Squad(yard, "gang").Units()) {
        EXPECT_GE(Health(*enemy), 3);
        EXPECT_LE(Health(*enemy), 5);
    }
    // An upper bound for the whole fight, not its exact length. Fallen fighters leave the squad's
    // list, so a beaten gang is an empty one.
    PlaySeconds(20);
    EXPECT_TRUE(battle.IsFinished());
    EXPECT_TRUE(Squad(yard, "gang").Units().empty());
}

TEST_F(SquadBattleInstructionsTest, AWaitingStartEndsWithTheBattle) {
    Yard();
    const Task<> start = RunScript("start_waiting");
    // The step that does not wait was over after one frame in the test above, so still running
    // after two shows that this one is held by the battle.
    Play(2);
    EXPECT_TRUE(start.IsRunning());
    PlaySeconds(20);
    EXPECT_TRUE(start.IsFinished());
}

TEST_F(SquadBattleInstructionsTest, AMultiplierScalesAStatUntilItIsTakenOffOnce) {
    SceneObject& yard = Yard();
    SpawnSquadAbility& crew = Squad(yard, "crew");
    // The units are spawned directly and no battle is started, so the multiplier step is the only
    // step that acts on the walker's speed.
    crew.SpawnUnits();
    Character& walker = *crew.Units().front();
    // Held by reference so that each later GetValue reads the live stat and not a copy from before
    // the steps.
    const Stat& speed =
        walker.GetAbility<StatsContainerAbility>()->GetStatByConfig(&GameContent().Get<StatConfig>("move_speed"))->Stat;
    // The name must equal the characterKey of both stat steps. The handle is to the character's
    // object, not to the character itself.
    _processor->AddVariable("walker", Handle<Object>(&walker.GetObject()));
    const float before = speed.GetValue();

    RunScript("slow_down");
    Play(2);
    EXPECT_FLOAT_EQ(speed.GetValue(), before / 2);
    RunScript("speed_up");
    Play(2);
    // The multiplier is already gone, so a second removal must change nothing. If it divided by
    // 0.5 once more, the speed would end at twice its first value.
    RunScript("speed_up");
    Play(2);
    EXPECT_FLOAT_EQ(speed.GetValue(), before);
}

}  // namespace
}  // namespace cr
