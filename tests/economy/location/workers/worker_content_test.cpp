/*
 * Runs the game's own old quarter and worker configuration for some seconds and checks that one
 * worker comes, has its abilities and really walks. The city template supplies the surroundings,
 * while a small location made here supplies the patrol points, the car lanes and the spawner.
 */
#include "economy/location/location_unit.h"
#include "economy/location/workers/worker_spawn_ability.h"
#include "engine/animation/animator.h"
#include "support/game_test.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/interactables/providers/interactable_providers.h"

namespace cr {
namespace {

// The old quarter's streets, with patrol points at the corners of its middle block, and the game's own workers.
class WorkerContentTest : public GameTest {
protected:
    // The "repeat" entry makes one child for each pair, corner0 to corner3, with the pair as x and
    // z. The navigation lists refer to those names, so the pairs and the lists must change
    // together.
    WorkerContentTest()
        : GameTest({{"templates/test/streets.jsonc", R"({ "LocationUnit": { "Config": "old_quarter" }, "children": [
            { "repeat": [[-13.1, -13.1], [13.1, -13.1], [13.1, 13.1], [-13.1, 13.1]], "name": "corner${i}",
              "position": ["$item.0", 0, "$item.1"] },
            { "name": "laneA", "CarWayPoint": { "PossiblePathWayPoints": ["laneB"] } },
            { "name": "laneB", "position": [9, 0, 0], "CarWayPoint": { "PossiblePathWayPoints": ["laneA"] } },
            { "name": "navigation", "LocationNavigationAbility": { "PatrolWayPoints": ["corner0", "corner1", "corner2",
              "corner3"], "LeaveWayPoints": ["corner0"], "CarWayPoints": ["laneA", "laneB"] } },
            { "name": "workers", "WorkerSpawnAbility": { "WorkerSpawnConfig": "workers/old_quarter" } } ] })"}}) {}
};

TEST_F(WorkerContentTest, TheQuartersWorkersComeAndStrollWithMovingLimbs) {
    Instantiate(GameContent().Template("city/old_quarter"));
    const auto& spawn = *Instantiate(GameContent().Template("test/streets"))
                             .GetComponent<LocationUnit>()
                             ->GetAbility<WorkerSpawnAbility>();
    PlaySeconds(8);
    // Asserted, not just expected, because the next line takes the first worker.
    ASSERT_EQ(spawn.Workers().Count(), 1);
    const Character& worker = spawn.Workers()[0];
    EXPECT_NE(worker.GetAbility<CharacterWorkerAbility>(), nullptr);
    EXPECT_NE(worker.GetAbility<WorkerInteractableProvider>(), nullptr);
    // A copy, so that it keeps the old place while the worker moves on.
    const Vec3 start = worker.Position();
    PlaySeconds(3);
    // Measured in a straight line, so standing still or stepping on the spot fails even if the
    // animation plays.
    EXPECT_GT(glm::distance(worker.Position(), start), 3);
    EXPECT_EQ(worker.GetComponent<Animator>()->StateName(), "Walk");
    // On the pavement, above the road.
    EXPECT_GT(worker.Position().y, -0.05f);
}

}  // namespace
}  // namespace cr
