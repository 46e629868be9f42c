/*
 * Follows the text of a workers panel while workers arrive and leave and a business raises their
 * limit. In the first location the panel shows the count against the cap, and in a later one the
 * count alone. The fixture supplies a location, a worker, a block of flats and the panel as
 * templates, and the tests place them in different orders, because the panel can start before or
 * after the location it reads.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/location_manager.h"
#include "economy/location/location_unit.h"
#include "economy/location/workers/worker_spawn_ability.h"
#include "economy/location/workers/worker_spawn_content.h"
#include "engine/canvas/graphics/label.h"
#include "support/game_test.h"
#include "world/characters/character.h"

namespace cr {
namespace {

// A location whose two first workers come 10 seconds apart, and a block of flats that lets 5 more come once built.
class WorkersCountPanelTest : public GameTest {
protected:
    WorkersCountPanelTest()
        : GameTest({{"templates/test/location.jsonc", WorkersLocation(2)},
                    {"templates/test/worker.jsonc", R"({ "Character": {}, "children": [
                        { "CharacterWorkerAbility": {} }, { "name": "selectable", "SelectableAbility": {} } ] })"},
                    {"configs/test_workers.jsonc", R"({ "$type": "BusinessConfig", "Id": "TestFlats", "Name": "Flats",
                        "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 1 }, {} ] },
                                   { "$type": "BusinessGangLimitConfig", "ValueProgression":
                                       { "$type": "ArithmeticProgression", "BaseValue": 5, "Delta": 2 } } ] })"},
                    {"templates/test/flats.jsonc", FlatsTemplate},
                    {"templates/test/panel.jsonc", R"({ "WorkersCountPanel": { "WorkersValueText": "value" },
                        "children": [ { "name": "value", "Label": {} } ] })"}}) {}

    static SceneObject& Place(std::string_view name) {
        return Instantiate(GameContent().Template("test/" + std::string(name)));
    }
    static std::string Text(SceneObject& panel) { return panel.Find("value")->GetComponent<Label>()->Text(); }
    // Changes the saved location index, writes the save and restarts so that the game loads it. It
    // has to come before anything is placed, since the restart begins the game anew.
    void EnterLocation(int index) {
        IProgressManager& progress = Service<IProgressManager>();
        progress.Get<LocationManager::PersistentData>(ILocationManager::SaveKey())->CurrentLocationIndex = index;
        progress.Save(ILocationManager::SaveKey());
        Restart();
    }
};

TEST_F(WorkersCountPanelTest, TheFirstLocationCountsWorkersAgainstTheCapThatBusinessesRaise) {
    SceneObject& panel = Place("panel");
    Play(1);
    EXPECT_EQ(Text(panel), "0");  // the worker spawning is not known yet

    SceneObject& location = Place("location");
    Play(1);
    EXPECT_EQ(Text(panel), "0 / 2");
    PlaySeconds(10.1);
    // The first worker is due after 10 s, and the extra 0.1 s makes sure that its frame has been
    // played.
    EXPECT_EQ(Text(panel), "1 / 2");

    Business& flats = *Place("flats").GetComponent<Business>();
    PlaySeconds(0.2);
    flats.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    // The first upgrade level takes 1 s, so the business is built by the end of this wait.
    PlaySeconds(1.5);
    // The location's own 2 and the flats' base value of 5 make a cap of 7.
    EXPECT_EQ(Text(panel), "1 / 7");

    auto& spawn = *location.GetComponent<LocationUnit>()->GetAbility<WorkerSpawnAbility>();
    Destroy(&spawn.Workers()[0].GetObject());
    Play(1);
    // The count goes down with a destroyed worker, while the cap stays as it was.
    EXPECT_EQ(Text(panel), "0 / 7");

    // Gone with its panel, the counter leaves the workers and businesses that stay behind alone.
    Destroy(&panel);
    PlaySeconds(20.1);
    // The wait covers two more arrivals at 10 s each, which go on without the panel listening.
    EXPECT_EQ(spawn.Workers().Count(), 2u);
}

TEST_F(WorkersCountPanelTest, LaterLocationsShowTheCountAlone) {
    EnterLocation(1);
    SceneObject& location = Place("location");
    Play(1);
    SceneObject& panel = Place("panel");  // after the location, as a new UI root is
    Play(1);
    auto& spawn = *location.GetComponent<LocationUnit>()->GetAbility<WorkerSpawnAbility>();
    EXPECT_EQ(Text(panel), std::to_string(spawn.Workers().Count()));
    PlaySeconds(10.1);
    EXPECT_EQ(Text(panel), std::to_string(spawn.Workers().Count()));
    // Comparing with the spawner alone would also pass if nobody had come, so a count of 0 is
    // ruled out here.
    EXPECT_NE(Text(panel), "0");
}

}  // namespace
}  // namespace cr
