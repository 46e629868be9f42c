/*
 * Lets simulated time pass over a location's worker spawner and checks how many workers it has,
 * its cap, its saved record and its event for a changed cap. Workers come one per 10-second
 * cooldown until the cap is reached, and the record rises with them. After a restart the record
 * decides how many are back at once, within the cap. Businesses that are built and upgraded raise
 * the cap. Times in the tests sit just before or just after a cooldown, so changing the cooldown
 * means changing them too.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/location_manager.h"
#include "economy/location/location_unit.h"
#include "economy/location/workers/worker_spawn_ability.h"
#include "economy/location/workers/worker_spawn_content.h"
#include "support/game_test.h"
#include "world/characters/character.h"

namespace cr {
namespace {

// The location's workers come two at first or seven, and the flats are built in a second and then let 5 more come,
// 7 on their second level.
class WorkerSpawnTest : public GameTest {
protected:
    WorkerSpawnTest()
        : GameTest({{"templates/test/location.jsonc", WorkersLocation(2)},
                    {"templates/test/crowded_location.jsonc", WorkersLocation(7)},
                    {"templates/test/worker.jsonc",
                     R"({ "Character": {}, "children": [ { "CharacterWorkerAbility": {} } ] })"},
                    {"configs/test_workers.jsonc", R"({ "$type": "BusinessConfig", "Id": "TestFlats", "Name": "Flats",
                   "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 1 }, {}, {} ] },
                              { "$type": "BusinessGangLimitConfig", "ValueProgression":
                                  { "$type": "ArithmeticProgression", "BaseValue": 5, "Delta": 2 } } ] })"},
                    {"templates/test/flats.jsonc", FlatsTemplate}}) {}

    // Its abilities start in the next frame.
    WorkerSpawnAbility& MakeLocation(std::string_view name = "location") {
        SceneObject& location = Instantiate(GameContent().Template("test/" + std::string(name)));
        return *location.GetComponent<LocationUnit>()->GetAbility<WorkerSpawnAbility>();
    }
    // Reads the record held by the progress manager and not the spawner's own list, as the two
    // differ once a worker has died.
    static int Saved() {
        return Service<IProgressManager>()
            .Get<WorkerSpawnAbility::PersistentData>(WorkerSpawnAbility::SaveKey())
            ->CurrentWorkerCount;
    }
    // Starts the game again on a location of this index, with this many workers in the record.
    void RestartWith(int locationIndex, int workers) {
        IProgressManager& progress = Service<IProgressManager>();
        progress.Get<LocationManager::PersistentData>(ILocationManager::SaveKey())->CurrentLocationIndex =
            locationIndex;
        // Each record is edited in place and then saved under its own key before the restart, so
        // that the new game finds both values.
        progress.Save(ILocationManager::SaveKey());
        progress.Get<WorkerSpawnAbility::PersistentData>(WorkerSpawnAbility::SaveKey())->CurrentWorkerCount = workers;
        progress.Save(WorkerSpawnAbility::SaveKey());
        Restart();
    }
    static int Count(const WorkerSpawnAbility& spawn) { return static_cast<int>(spawn.Workers().Count()); }
};

TEST_F(WorkerSpawnTest, OnTheFirstLocationWorkersComeOneACooldownAtPatrolPointsUntilTheCap) {
    WorkerSpawnAbility& spawn = MakeLocation();
    Play(1);
    EXPECT_EQ(spawn.MaxWorkerCount(), 2);
    EXPECT_EQ(Count(spawn), 0);
    // Just short of the first 10-second cooldown; the 0.2 seconds that follow carry it past.
    PlaySeconds(9.9);
    EXPECT_EQ(Count(spawn), 0);
    PlaySeconds(0.2);
    ASSERT_EQ(Count(spawn), 1);
    const Character& first = spawn.Workers()[0];
    EXPECT_EQ(first.GetObject().Name(), "Worker 0");
    // The patrol points lie at x = -5 and x = 5, and either may be chosen.
    EXPECT_EQ(std::abs(first.Position().x), 5);
    EXPECT_EQ(&first.GetTransform().Parent()->GetObject(), &spawn.GetObject());
    EXPECT_EQ(Saved(), 1);
    PlaySeconds(10);
    EXPECT_EQ(Count(spawn), 2);
    EXPECT_EQ(spawn.Workers()[1].GetObject().Name(), "Worker 1");
    // Three more cooldowns bring nobody, as the cap of 2 is reached.
    PlaySeconds(30);
    EXPECT_EQ(Count(spawn), 2);
    EXPECT_EQ(Saved(), 2);
}

TEST_F(WorkerSpawnTest, NobodyComesWhileTheAbilityIsHeldOffAndADeadWorkerIsReplacedAFullCooldownLater) {
    WorkerSpawnAbility& spawn = MakeLocation();
    const Object raid;
    spawn.AddDeactivator(&raid);
    // Long enough for three workers if the ability were not held off.
    PlaySeconds(30);
    EXPECT_EQ(Count(spawn), 0);
    spawn.RemoveDeactivator(&raid);
    // Two cooldowns and a little, counted from the release, bring both workers.
    PlaySeconds(20.1);
    ASSERT_EQ(Count(spawn), 2);

    Destroy(&spawn.Workers()[0].GetObject());
    // The destroyed worker leaves the list by the next frame.
    Play(1);
    EXPECT_EQ(Count(spawn), 1);
    EXPECT_EQ(Saved(), 2);  // a death does not lower the record
    // Together with the frame above this stays under 10 seconds, so the place is still empty; 0.3
    // seconds more pass the full cooldown.
    PlaySeconds(9.8);
    EXPECT_EQ(Count(spawn), 1);
    PlaySeconds(0.3);
    EXPECT_EQ(Count(spawn), 2);
}

TEST_F(WorkerSpawnTest, ARestartBringsBackTheWorkersAtOnceAndLaterLocationsOneMore) {
    struct Case {
        int LocationIndex;
        int AtOnce;
    };
    // With 5 in the record, location 0 starts with 5 and location 1 with 6. One cooldown later
    // they have 6 and 7, and both end at the crowded location's cap of 7.
    for (const Case& restart : {Case{0, 5}, Case{1, 6}}) {
        // Sets the record afresh for each case, since the workers who came in the case before have
        // raised it.
        RestartWith(restart.LocationIndex, 5);
        WorkerSpawnAbility& spawn = MakeLocation("crowded_location");
        Play(1);
        EXPECT_EQ(Count(spawn), restart.AtOnce) << restart.LocationIndex;
        PlaySeconds(10.1);
        EXPECT_EQ(Count(spawn), restart.AtOnce + 1) << restart.LocationIndex;
        PlaySeconds(30);
        EXPECT_EQ(Count(spawn), 7) << restart.LocationIndex;
        // The old location goes before the next case makes its own, with a frame for the
        // destruction to take effect.
        Destroy(&spawn.Unit().GetObject());
        Play(1);
    }
}

TEST_F(WorkerSpawnTest, ARestartBringsBackNoMoreWorkersThanTheCapWhateverTheRecordSays) {
    // Far above the cap of 7, so bringing back as many as the record says would show at once.
    RestartWith(0, 1'000'000);
    WorkerSpawnAbility& spawn = MakeLocation("crowded_location");
    Play(1);
    EXPECT_EQ(Count(spawn), 7);
}

TEST_F(WorkerSpawnTest, BusinessesRaiseTheCapAndSayWhenItMayHaveChanged) {
    WorkerSpawnAbility& spawn = MakeLocation();
    Play(1);
    int changes = 0;
    const Object listener;
    spawn.OnLimitChanged.AddListener(&listener, [&] { ++changes; });
    Business& flats = *Instantiate(GameContent().Template("test/flats")).GetComponent<Business>();
    PlaySeconds(0.2);
    // The arrival of the flats alone raises the event, though the cap is still 2: listeners have
    // to read the cap again and not assume that it differs.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(spawn.MaxWorkerCount(), 2);
    auto& upgrade = *flats.GetAbility<BusinessUpgradeAbility>();
    upgrade.UpgradeBusiness(false);
    // Covers the one second that the first level takes to build.
    PlaySeconds(1.5);
    EXPECT_EQ(upgrade.Level(), 1);
    // The location's own 2 plus 5 for the first level.
    EXPECT_EQ(spawn.MaxWorkerCount(), 7);
    // The exact number of events during building is left open; at least one more than on arrival
    // is required.
    const int afterBuilding = changes;
    EXPECT_GE(afterBuilding, 2);
    upgrade.UpgradeOneLevel();
    // Checked without playing a frame, so the cap follows the level at once: 2 + (5 + 2) = 9.
    EXPECT_EQ(spawn.MaxWorkerCount(), 9);
    EXPECT_GT(changes, afterBuilding);
}

}  // namespace
}  // namespace cr
