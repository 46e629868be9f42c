/*
 * Opens home and then the laundromat in the old quarter and checks what the opened business
 * changes around it: a worker takes its place and brings in cash, and the walkable ground shifts
 * from the fence to the walls. Both tests take the same path: fill the wallet, upgrade home, play
 * 9 seconds, upgrade the laundromat, play 11, and then expect level 1. The waits belong to the
 * logic, because an upgrade is started by TryUpgradeBusiness and its result is looked at after the
 * time has been played.
 */
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "engine/navigation/navigation.h"
#include "framework/filters/unit_manager.h"
#include "support/old_quarter_test.h"
#include "world/characters/character.h"
#include "world/characters/interactables/interactable.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {
namespace {

// A walking worker of the kind that the location brings; only the work is switched on.
const char* const Worker = R"({ "Character": {}, "NavAgent": { "Speed": 2 }, "children": [
    { "name": "stats", "StatsContainerAbility": {}, "StatElement": { "Config": "test_speed", "Stat": { "BaseValue": 2 } } },
    { "name": "walk", "MoveToTargetAbility": { "speedStatConfig": "test_speed" } },
    { "name": "avoidance", "NavAgentAvoidanceObstacleAbility": {} },
    { "name": "marker", "CharacterWorkerAbility": {} },
    { "name": "workPlace", "WorkerInteractableProvider": {} },
    { "name": "brain", "BehaviourGroupAbility": {}, "children": [
        { "name": "idle", "IdleBehaviour": {} },
        { "name": "work", "InteractBehaviour": { "interactableProvider": "workPlace:WorkerInteractableProvider" },
          "WorkBehaviourActivator": { "interactableConfig": "work_place" } } ] } ] })";

class LaunderetteContentTest : public OldQuarterTest {
protected:
    // The two extra files hang together by name: the worker's stat and its walk both refer to
    // test_speed, so the config has to be passed along with the template.
    LaunderetteContentTest()
        : OldQuarterTest({{"configs/test_speed.jsonc", R"({ "$type": "StatConfig" })"},
                          {"templates/test/worker.jsonc", Worker}}) {}
};

TEST_F(LaunderetteContentTest, AHiredWorkerWalksInToItsSpotAndEarnsCashInCycles) {
    Business* home = &Of("home");
    Business* launderette = &Of("laundromat");
    IWalletManager& wallet = Service<IWalletManager>();
    const auto* cash = &GameContent().Get<CurrencyConfig>("cash");
    wallet.SetCurrency(cash, 1000, true);
    PlaySeconds(0.5);
    ASSERT_TRUE(home->GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
    PlaySeconds(9);
    ASSERT_TRUE(launderette->GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
    PlaySeconds(11);
    ASSERT_EQ(BusinessExtensions::GetLevel(*launderette), 1);

    Character& worker = Instantiate(*GameContent().Template("test/worker").GetComponent<Character>());
    worker.SetPosition({4, 0, -17});
    PlaySeconds(0.2);
    auto& workers = *launderette->GetAbility<BusinessWorkersAssignAbility>();
    EXPECT_EQ(workers.MaxWorkersCount(), 1);
    // Raised after the worker has stood in the scene for 0.2 seconds, and after the check that the
    // business allows one worker at this level.
    workers.IncreaseWorkersCount();
    // Read after both upgrades, so that whatever they cost cannot distort the difference.
    const double before = wallet.GetCurrency(cash);
    PlaySeconds(40);

    const Interactable& place = *launderette->GetObject().Find("workPlace0")->GetComponent<Interactable>();
    EXPECT_EQ(place.Character, &worker);
    const Vec3 spot = place.GetObject().Find("spot")->GetTransform().Position();
    // Height is dropped from both points, so a spot that lies higher or lower than the worker's
    // position still counts; only the distance on the ground has to be under 0.5.
    EXPECT_LT(glm::distance(Vec3(spot.x, 0, spot.z), Vec3(worker.Position().x, 0, worker.Position().z)), 0.5f);
    // Three cycles take 18 of the 40 seconds played, which leaves 22 for the walk. The lower bound
    // of 24 cash keeps the test independent of the walk's exact length.
    EXPECT_GE(wallet.GetCurrency(cash) - before, 3 * 8) << "a cycle of 6 s pays 8 on level 1";
}

// Nobody walks through the fence of the empty plot; once the launderette stands, its walls take the fence's place and
// leave the doorway open.
TEST_F(LaunderetteContentTest, TheFenceAndThenTheWallsKeepPeopleOut) {
    Navigation& navigation = System<Navigation>();
    // A point is walkable when the navigation finds ground within 0.05 of it. The radius has to
    // stay this small: a wide one could reach past a thin fence or wall to the free ground beside
    // it and report true.
    const auto isWalkable = [&](Vec3 point) { return navigation.NearestPoint(point, 0.05f).has_value(); };
    // In the launderette's coordinates, from its origin at (6, 0, -6.5).
    const auto at = [](float x, float z) { return Vec3(6 + x, 0, -6.5f + z); };
    // In the world the fence point is (1.15, 0, -6.5), the side wall (3.5, 0, -8.1) and the
    // doorway (4.9, 0, -11.1).
    const Vec3 fence = at(-4.85f, 0);
    const Vec3 sideWall = at(-2.5f, -1.6f);
    const Vec3 doorway = at(-1.1f, -4.6f);
    Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 1000, true);
    PlaySeconds(0.5);
    EXPECT_FALSE(isWalkable(fence));
    // The ground is free here while nothing is built, so the false expected later comes from the
    // wall and not from a point that was never walkable.
    EXPECT_TRUE(isWalkable(sideWall));

    ASSERT_TRUE(Of("home").GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
    PlaySeconds(9);
    ASSERT_TRUE(Of("laundromat").GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
    PlaySeconds(11);
    ASSERT_EQ(BusinessExtensions::GetLevel(Of("laundromat")), 1);
    EXPECT_TRUE(isWalkable(fence));
    EXPECT_FALSE(isWalkable(sideWall));
    EXPECT_TRUE(isWalkable(doorway));
}

}  // namespace
}  // namespace cr
