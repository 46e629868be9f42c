/*
 * Follows workers through knock-out, recovery and healing, and checks that the saved count of
 * recovering workers survives a restart. A knock-out changes the worker's state, adds a marker and
 * raises the count, and ending the recovery undoes all three. Only the number is saved, not who
 * was recovering, so after a restart the workers have to be made again before the end of loading
 * is announced, which sends that many of them back.
 */
#include "app/saves/i_progress_manager.h"
#include "app/scenes/i_scene_manager.h"
#include "economy/location/location_manager.h"
#include "support/game_test.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/hospital/i_recovery_health_manager.h"
#include "world/characters/hospital/recovery_health_manager.h"
#include "world/characters/hospital/recovery_health_marker.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {
namespace {

// Workers with 100 health who go into recovery when they are knocked out, on the game's real services.
class RecoveryTest : public GameTest {
protected:
    RecoveryTest()
        : GameTest({{"configs/test_recovery.jsonc", R"({ "$type": "StatConfig" })"},
                    {"templates/test/worker.jsonc", R"({ "Character": {}, "children": [
            { "StatsContainerAbility": {}, "StatElement": { "Config": "test_recovery", "Stat": { "BaseValue": 100 } } },
            { "HealthAbility": { "HealthConfig": "test_recovery" } },
            { "CharacterWorkerAbility": {} }, { "name": "recovery", "RecoveryHealthAbility": {} } ] })"}}) {}

    Character& Spawn() {
        Character& worker = Instantiate(*GameContent().Template("test/worker").GetComponent<Character>());
        // A frame is played so that the worker's abilities have started before a test damages or
        // changes it.
        Play(1);
        return worker;
    }
    static RecoveryHealthAbility& RecoveryOf(const Character& worker) {
        return *worker.GetAbility<RecoveryHealthAbility>();
    }
    // Ten times the worker's full health, so a single call knocks it out.
    static void Knock(const Character& worker) { worker.GetAbility<HealthAbility>()->Damage({.Amount = 1000}); }
    static IRecoveryHealthManager& Hospital() { return Service<IRecoveryHealthManager>(); }
    static int SavedCount() {
        // The pointer is used without a check, so the saved entry has to exist. The first test
        // makes sure that it does before anyone is hurt.
        return Service<IProgressManager>()
            .TryGet<RecoveryHealthManager::PersistentData>("RecoveryHealth")
            ->CharactersRecoveryHealthCount;
    }
    // Moves the saves to another location and starts the game there.
    void RestartInLocation(int index) {
        // The index is changed in the live data and then saved, because Restart reads the saves
        // again and would lose an unsaved change.
        Service<IProgressManager>().TryGet<LocationManager::PersistentData>("Location")->CurrentLocationIndex = index;
        Service<IProgressManager>().Save("Location");
        Restart();
    }

    Object _owner;
};

TEST_F(RecoveryTest, AKnockedOutWorkerRecoversUntilItsTreatmentHealsItWhole) {
    EXPECT_TRUE(Service<IProgressManager>().HasKey("RecoveryHealth"));
    EXPECT_EQ(SavedCount(), 0);
    Character& worker = Spawn();
    std::vector<bool> states;
    RecoveryOf(worker).OnStateChanged.AddListener(&_owner, [&](bool state) { states.push_back(state); });
    int changes = 0;
    Hospital().OnRecoveryHealtChanged.AddListener(&_owner, [&] { ++changes; });

    // Also while the ability is off.
    worker.GetObject().Find("recovery")->GetComponent<AbilityBase>()->AddDeactivator(&_owner);
    Knock(worker);
    EXPECT_TRUE(RecoveryOf(worker).IsRecoveryHealth());
    EXPECT_TRUE(worker.HasAbility<RecoveryHealthMarker>());
    // Entering recovery again raises the state event a second time, but adds no second marker and
    // does not raise the count, which would otherwise go to 2.
    RecoveryOf(worker).ChangeState(true);
    EXPECT_EQ(worker.GetAbilities<RecoveryHealthMarker>().size(), 1);
    EXPECT_EQ(Hospital().NeedRecoveryHealthCount(), 1);
    EXPECT_EQ(SavedCount(), 1);
    EXPECT_EQ(changes, 1);

    // Leaving recovery also heals: the worker is alive with all 100 health, although nothing in
    // the test calls Heal.
    RecoveryOf(worker).ChangeState(false);
    Play(1);
    EXPECT_FALSE(worker.HasAbility<RecoveryHealthMarker>());
    EXPECT_TRUE(worker.GetAbility<HealthAbility>()->IsAlive());
    EXPECT_EQ(worker.GetAbility<HealthAbility>()->Health(), 100);
    EXPECT_THAT(states, testing::ElementsAre(true, true, false));
    EXPECT_EQ(SavedCount(), 0);
    // One change for going into recovery and one for coming out, with none for the repeated call
    // in between.
    EXPECT_EQ(changes, 2);
}

TEST_F(RecoveryTest, AfterARestartAsManyFreeWorkersAsWereRecoveringGoBackOnceTheLocationHasLoaded) {
    for (int i = 0; i < 3; ++i) {
        Knock(Spawn());
    }
    EXPECT_EQ(SavedCount(), 3);
    Restart();
    // The employed worker is made first, so it would be the first choice if workers were taken in
    // order without regard to employment.
    Character& employed = Spawn();
    employed.AddAbility<CharacterEmployedAbility>();
    std::vector<Handle<Character>> free;
    for (int i = 0; i < 4; ++i) {
        free.emplace_back(Spawn());
    }
    // Nobody is recovering at this point, yet the count must still be 3, as it says how many to
    // send back once loading ends.
    EXPECT_EQ(SavedCount(), 3);
    Service<ISceneManager>().OnFinishLoad();
    EXPECT_FALSE(RecoveryOf(employed).IsRecoveryHealth());
    // Three of the four free workers go. Which three is left open, so the test counts them instead
    // of naming them.
    EXPECT_EQ(std::ranges::count_if(free, [](const auto& worker) { return RecoveryOf(*worker).IsRecoveryHealth(); }),
              3);
    EXPECT_EQ(SavedCount(), 3);

    // Fewer free workers than the count: those there are go.
    Restart();
    Character& alone = Spawn();
    Service<ISceneManager>().OnFinishLoad();
    EXPECT_TRUE(RecoveryOf(alone).IsRecoveryHealth());
    // The count now follows the workers who really went back, so it drops from 3 to 1.
    EXPECT_EQ(SavedCount(), 1);
}

TEST_F(RecoveryTest, OutsideTheFirstLocationNobodyRecoversAndTheCountStaysAsSaved) {
    // These two are knocked out before the move, while the game still runs in the first location,
    // and bring the saved count to 2.
    Knock(Spawn());
    Knock(Spawn());
    RestartInLocation(1);
    Character& worker = Spawn();
    int changes = 0;
    RecoveryOf(worker).OnStateChanged.AddListener(&_owner, [&] { ++changes; });
    Service<ISceneManager>().OnFinishLoad();
    Knock(worker);
    EXPECT_FALSE(RecoveryOf(worker).IsRecoveryHealth() || worker.HasAbility<RecoveryHealthMarker>());
    EXPECT_EQ(changes, 0);
    // Neither the end of loading nor a knock-out touches the count here. The 2 stay saved instead
    // of being reset or raised to 3.
    EXPECT_EQ(SavedCount(), 2);
}

}  // namespace
}  // namespace cr
