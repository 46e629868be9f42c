/*
 * Checks which business a location's wave picks when the nearest one is under construction. Shop
 * and Street assemble the JSON of three businesses, and Play saves their levels, creates the
 * street, starts the corner's upgrade and only then adds the location with its waves. The tests
 * then look for an attack mark on each business, so Play has to run before Shop or Attacked is
 * used. The two streets differ only in the neighbours that the corner lists.
 */
#include <fmt/format.h>

#include "app/saves/i_progress_manager.h"
#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/location_unit.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/battles/location_battle_ability.h"
#include "world/characters/character.h"

namespace cr {
namespace {

// Waves every second from the location's middle, where they bring a bare rival. A business there is going up a
// level; its neighbours are one that stands built further off and a plot that is not built yet.
const char* const WaveContent = R"({ "$assets": {
    "test_wave": { "$type": "WaveConfig", "PossibleEnemies": ["@test/rival"] },
    "test_waves": { "$type": "BattleConfig", "BattleEnable": true, "EnemyGroup": "configs/characters/enemies",
        "MinWaveCooldown": 1, "MaxWaveCooldown": 1, "DefaultWave": "test_wave", "RaidWave": "test_wave" },
    "test_corner": { "$type": "BusinessConfig", "Id": "TestCorner", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 1 }, { "Time": 600 }, {} ] } ] },
    "test_far": { "$type": "BusinessConfig", "Id": "TestFar", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 1 }, {} ] } ] },
    "test_plot": { "$type": "BusinessConfig", "Id": "TestPlot", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 1 }, {} ] } ] } } })";

// Builds the JSON of one business. The neighbours come as a ready list of quoted names, so passing
// "test_plot" with its quotes gives "neighboursBusinesses": ["test_plot"]. Doubled braces are
// fmt's way to write a single one.
std::string Shop(std::string_view config, std::string_view neighbours = "") {
    // The fragment ends in a comma because more children follow it; with no neighbours it is left
    // empty, so that the array stays valid JSON.
    const std::string next = neighbours.empty()
                                 ? std::string()
                                 : fmt::format(R"({{ "name": "neighbours", "BusinessNeighboursAbility": {{
            "neighboursBusinesses": [{}] }} }},)",
                                               neighbours);
    // {0} serves both as the object's name and as the config's key, which lets the tests find a
    // business by its config name.
    return fmt::format(R"({{ "name": "{0}", "Business": {{ "BusinessConfig": "{0}" }}, "children": [ {1}
        {{ "name": "look", "BusinessRepresentation": {{}} }},
        {{ "name": "upgrade", "BusinessUpgradeAbility": {{}} }},
        {{ "name": "construction", "BusinessConstructionAbility": {{}} }},
        {{ "name": "workers", "BusinessWorkersAssignAbility": {{ "interactableType": "work_place" }} }},
        {{ "name": "looks", "BusinessRepresentationAbility": {{ "hiddenRepresentation": "look:BusinessRepresentation",
            "constructionRepresentation": "look:BusinessRepresentation",
            "activeRepresentation": "look:BusinessRepresentation" }} }},
        {{ "name": "states", "BusinessHiddenState": {{ "abilities": [ "looks" ] }},
          "BusinessConstructionState": {{ "abilities": [ "looks", "construction" ] }},
          "BusinessActiveState": {{ "abilities": [ "looks", "upgrade" ] }}, "BusinessStateMachine": {{}} }} ] }})",
                       config, next);
}

// Seen from the location's middle the corner is nearest at 5, then the plot at 20, then the far
// business at 40. The plot is closer than the far one, so a choice by distance alone would go
// wrong.
std::string Street(std::string_view neighbours) {
    return fmt::format(R"({{ "children": [
        {{ "position": [5, 0, 0], "children": [ {} ] }},
        {{ "position": [40, 0, 0], "children": [ {} ] }},
        {{ "position": [20, 0, 0], "children": [ {} ] }} ] }})",
                       Shop("test_corner", neighbours), Shop("test_far"), Shop("test_plot"));
}

const char* const Location = R"({ "LocationUnit": { "Config": "configs/locations/docks" }, "children": [
    { "name": "waves", "LocationBattleAbility": { "battleConfig": "test_waves", "healthStatConfig": "health",
        "powerStatConfig": "damage", "businessAttackTargetAbility": "@battles/attack_target",
        "possibleRewardPoints": ["reward"] } },
    { "name": "reward" } ] })";

class WaveTargetTest : public GameTest {
protected:
    // "street" lists the plot before the built business, so taking the first neighbour would fail
    // too; "lonely_street" leaves the wave with the plot only.
    WaveTargetTest()
        : GameTest({{"configs/test_wave_target.jsonc", WaveContent},
                    {"templates/test/rival.jsonc", R"({ "Character": {} })"},
                    {"templates/test/free_worker.jsonc",
                     R"({ "Character": {}, "children": [ { "name": "role", "CharacterWorkerAbility": {} } ] })"},
                    {"templates/test/street.jsonc", Street(R"("test_plot", "test_far")")},
                    {"templates/test/lonely_street.jsonc", Street(R"("test_plot")")},
                    {"templates/test/waves_location.jsonc", Location}}) {}

    // The corner and the far business stand on level 1, the plot on 0; the corner then starts its next level.
    LocationBattleAbility& Play(std::string_view street) {
        // Records have to be saved before the street is created. The path uses the config's Id,
        // for example "Location/Businesses/TestCorner/Upgrade"; TestPlot gets none and so stays at
        // level 0.
        for (const char* id : {"TestCorner", "TestFar"}) {
            auto record = std::make_shared<BusinessUpgradeAbility::PersistentData>();
            record->Level = 1;
            Service<IProgressManager>().Set(std::string("Location/Businesses/") + id + "/Upgrade", record);
        }
        SceneObject& shops = Instantiate(GameContent().Template("test/" + std::string(street)));
        _shops = shops;
        Instantiate(*GameContent().Template("test/free_worker").GetComponent<Character>());
        PlaySeconds(0.5);
        // The corner's 600 is far longer than the time played below, so it is still under
        // construction when the wave looks for a target.
        EXPECT_TRUE(Shop("test_corner").GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
        // The location is added last, so that no wave can come due before the upgrade has started.
        auto& location = Instantiate(*GameContent().Template("test/waves_location").GetComponent<LocationUnit>());
        // With a cooldown of 1 s, three seconds leave ample time for a wave to become due.
        PlaySeconds(3);
        return *location.GetAbility<LocationBattleAbility>();
    }
    // Within the class this hides the free function Shop that writes JSON. It searches only below
    // the street's root and expects the name to exist there.
    Business& Shop(std::string_view name) const { return *_shops->Find(name)->GetComponent<Business>(); }
    // A wave puts its mark on the business it goes for, so having the ability at all means being
    // the target.
    bool Attacked(std::string_view name) const {
        return Shop(name).GetAbility<BusinessAttackTargetAbility>() != nullptr;
    }

    // Filled by Play; empty until then.
    Handle<SceneObject> _shops;
};

// The nearest business is going up a level, so the wave goes for a built neighbour, never for the empty plot.
TEST_F(WaveTargetTest, AWaveAtABusinessUnderConstructionGoesForABuiltNeighbour) {
    // The corner at level 1 is being upgraded and the plot is at level 0, which leaves the far
    // business as the only one that can be attacked.
    const LocationBattleAbility& waves = Play("street");
    EXPECT_TRUE(waves.BattleActive());
    EXPECT_TRUE(Attacked("test_far"));
    EXPECT_FALSE(Attacked("test_corner"));
    EXPECT_FALSE(Attacked("test_plot"));
}

TEST_F(WaveTargetTest, WithOnlyAPlotNextDoorTheWaveWaitsAtItsMark) {
    const LocationBattleAbility& waves = Play("lonely_street");
    EXPECT_FALSE(waves.BattleActive());
    EXPECT_FALSE(Attacked("test_plot"));
    // The timer has run up to its target and stays there: the wave is due but has not been spent,
    // as a restarted timer would show.
    EXPECT_FLOAT_EQ(waves.CurrentWaveTimer, waves.TargetWaveTimer);
}

}  // namespace
}  // namespace cr
