/*
 * Checks how a character is removed, how levels change its stats, and in which order a stat
 * applies its modifiers. Characters come from one template with a single power stat of base value
 * 1. Removal and level seeding take effect in a Step, so those tests set everything up first and
 * then step, while a stat recalculates and announces at once.
 */
#include "support/engine_test.h"
#include "world/characters/stats/stats_container_ability.h"
#include "world/characters/stats/unit_levels_setup.h"

namespace cr {
namespace {

// Multiplies before it adds, so the result of chaining two of these depends on their order.
struct LinearModifier : Object, IModifier<float> {
    LinearModifier(float factor, float addend) : Factor(factor), Addend(addend) {}
    float ModifyValue(float value) override { return value * Factor + Addend; }

    float Factor;
    float Addend;
};

class CharacterTest : public EngineTest {
protected:
    void SetUp() override {
        // Three step setups make 0 to 2 the valid levels. The "repeat" entry yields two level
        // modifiers for power, a factor of 2 and then one of 3.
        LoadContent({{"stats.jsonc", R"({ "$assets": {
            "health": { "$type": "StatConfig" }, "power": { "$type": "StatConfig" },
            "levels": { "$type": "LevelsConfig", "HealthConfig": "health", "PowerConfig": "power",
                        "UseGrowPercent": true, "PowerGrowPercent": 50, "LevelStepSetups": [{}, {}, {}] },
            "factors": { "$type": "UnitLevelsSetup", "LevelModifiers": [
                { "repeat": [2, 3], "StatLevelModificators": [ { "StatConfig": "power", "StatModifier": "$item" } ] } ] } } })"},
                     {"templates/thug.jsonc", R"({ "Character": {}, "children": [
            { "name": "stats", "StatsContainerAbility": { "UseLevelSetup": true, "LevelsSetup": "levels" },
              "StatElement": { "Config": "power", "Stat": { "BaseValue": 1 } } } ] })"}});
    }

    static Character& Spawn() { return Instantiate(*GameContent().Template("thug").GetComponent<Character>()); }
    static float PowerOf(const Character& character) {
        return character.GetAbility<StatsContainerAbility>()->StatElements().front()->Stat.GetValue();
    }

    Object _owner;
};

TEST_F(CharacterTest, AMarkedCharacterLeavesOnceWhenItIsNextActive) {
    const Handle<Character> character = Spawn();
    int farewells = 0;
    character->OnCharacterDestroy.AddListener(&_owner, [&](Character& leaving) {
        // The event comes while the character is still whole: its abilities can be looked up,
        // among them the one that marks it for removal.
        EXPECT_NE(leaving.GetAbility<CharacterDestroyedAbility>(), nullptr);
        ++farewells;
    });
    // An inactive character keeps its mark but is not removed, so three steps pass without a
    // farewell. The second DestroyCharacter call must not lead to a second one.
    character->AddDeactivator(&_owner);
    character->DestroyCharacter();
    character->DestroyCharacter();
    Step(3);
    character->RemoveDeactivator(&_owner);
    EXPECT_EQ(farewells, 0);
    Step();
    EXPECT_EQ(farewells, 1);
    EXPECT_EQ(character.Get(), nullptr);
}

TEST_F(CharacterTest, LevelsSeedAndMultiplyTheStatsThatAreThere) {
    // Levels 3 and -1 lie outside the three setups and leave the base value of 1 alone, without an
    // error or a clamp to the nearest level.
    for (const auto& [level, power] : {std::pair{0, 5}, {2, 12}, {3, 1}, {-1, 1}}) {
        Character& character = Spawn();
        // The level has to be set before the Step below, which is when it is turned into stats.
        character.Level = level;
        Step();
        EXPECT_EQ(PowerOf(character), power) << level;
        // There are only two factors for level 3, so the last one is used again: 2 * 3 * 3 = 18. A
        // power of 5 becomes 90.
        GameContent().Get<UnitLevelsSetup>("factors").CalculateStats(*character.GetAbility<StatsContainerAbility>(), 3);
        EXPECT_EQ(PowerOf(character), power * 2 * 3 * 3);
    }
}

TEST_F(CharacterTest, ANewModifierTakesThePlaceOfTheOneRemovedLast) {
    Stat stat;
    std::vector<float> announced;
    stat.OnChange.AddListener(&_owner, [&](float, float value) { announced.push_back(value); });
    LinearModifier twice(2, 0);
    LinearModifier plusOne(1, 1);
    auto tenfold = std::make_unique<LinearModifier>(10, 0);
    stat.ChangeBaseValue(3);
    stat.AddModifier(twice);
    stat.AddModifier(twice);
    stat.AddModifier(plusOne);
    stat.RemoveModifier(twice);
    stat.RemoveModifier(twice);
    stat.AddModifier(*tenfold);
    // The five values are 3, then 3 * 2 = 6, then 6 + 1 = 7, then 3 + 1 = 4, then 3 * 10 + 1 = 31.
    // Adding or removing the same modifier a second time changes and announces nothing. The
    // tenfold one fills the place that the doubling one left; at the end of the chain it would
    // give (3 + 1) * 10 = 40.
    EXPECT_THAT(announced, testing::ElementsAre(3, 6, 7, 4, 31));

    // The modifier is destroyed without being removed first. The stat must skip it from then on,
    // which leaves 3 + 1 = 4.
    tenfold.reset();
    EXPECT_EQ(stat.GetValue(), 4);
    // With modifiers disallowed the stat gives its plain base value, even though plusOne is still
    // attached.
    stat.Modifiable = false;
    EXPECT_EQ(stat.GetValue(), 3);
}

}  // namespace
}  // namespace cr
