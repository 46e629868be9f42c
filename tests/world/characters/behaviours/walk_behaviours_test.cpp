/*
 * Plays frames in a small yard and checks where the walking behaviours take a character, how fast,
 * and when they count as complete. The fixture holds all but the patrol off, and a test then frees
 * the behaviour it is about, which takes over from the patrol because it stands later in the
 * brain. Tests that need patrol points, an exit or lanes make the location and play a frame before
 * they make the walker. The time limits follow from the distances and from the walking speed of 5.
 */
#include "economy/location/location_unit.h"
#include "engine/navigation/nav_agent.h"
#include "support/game_test.h"
#include "world/characters/behaviours/behaviour_group_ability.h"
#include "world/characters/behaviours/move_to_target_behaviour.h"
#include "world/characters/behaviours/patrol_behaviour.h"
#include "world/characters/behaviours/return_to_spawn_point_behaviour.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/stats/stats_container_ability.h"
#include "world/characters/waypoints/car_navigation_ability.h"

namespace cr {
namespace {

// A yard of 40 by 40 metres, a location with three patrol points, a way out and a ring of lanes, and a walker whose
// brain holds, in order, a patrol, a walk to a point, a walk home and a leave.
class WalkBehavioursTest : public GameTest {
protected:
    // The walker's speed comes from the stat with base value 5, which the patrol multiplies by
    // 0.5. The lanes form a one-way ring, as laneA names only laneB as its next point, laneB only
    // laneC and laneC only laneA.
    WalkBehavioursTest()
        : GameTest(
              {{"configs/test_walk/speed.jsonc", R"({ "$type": "StatConfig" })"},
               {"scenes/test_yard.jsonc",
                R"({ "children": [ { "name": "yard", "NavSurface": { "Size": [40, 40] } } ] })"},
               {"templates/test_walk/location.jsonc", R"({ "LocationUnit": { "Config": "old_quarter" }, "children": [
            { "name": "north", "position": [0.3, 0, 12.3] }, { "name": "east", "position": [12.3, 0, 0.3] },
            { "name": "south", "position": [0.3, 0, -11.7] }, { "name": "exit", "position": [-15, 0, 15] },
            { "name": "laneA", "position": [-20, 0, -20], "CarWayPoint": { "PossiblePathWayPoints": ["laneB"] } },
            { "name": "laneB", "position": [20, 0, -20], "CarWayPoint": { "PossiblePathWayPoints": ["laneC"] } },
            { "name": "laneC", "position": [20, 0, 20], "CarWayPoint": { "PossiblePathWayPoints": ["laneA"] } },
            { "name": "navigation", "LocationNavigationAbility": { "PatrolWayPoints": ["north", "east", "south"],
              "LeaveWayPoints": ["exit"], "CarWayPoints": ["laneA", "laneB", "laneC"] } } ] })"},
               {"templates/test_walk/walker.jsonc",
                R"({ "Character": {}, "NavAgent": { "Speed": 5, "Acceleration": 30 },
            "NavObstacle": {}, "children": [
            { "name": "stats", "StatsContainerAbility": {},
              "children": [ { "StatElement": { "Config": "test_walk/speed", "Stat": { "BaseValue": 5 } } } ] },
            { "name": "walk", "MoveToTargetAbility": { "SpeedStatConfig": "test_walk/speed" } },
            { "name": "lanes", "CarNavigationAbility": {} },
            { "name": "brain", "BehaviourGroupAbility": {}, "children": [
                { "name": "patrol", "PatrolBehaviour": { "StopDistance": 0.5, "SpeedModifier": 0.5 } },
                { "name": "goTo", "MoveToTargetBehaviour": {} },
                { "name": "home", "ReturnToSpawnPointBehaviour": {} },
                { "name": "leave", "LeaveBehaviour": { "StopDistance": 0.5 } } ] } ] })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        // The surface to walk on comes with this scene, so it has to be loaded before a test makes
        // a walker.
        Scenes().LoadNow("test_yard");
    }

    void MakeLocation() { Instantiate(GameContent().Template("test_walk/location")); }
    Character& MakeWalker(Vec3 position) {
        Character& walker =
            Instantiate(*GameContent().Template("test_walk/walker").GetComponent<Character>(), nullptr, {position});
        // These three stand after the patrol in the brain and would win over it. They are held off
        // before the first frame, so none of them gets started by accident.
        for (const char* behaviour : {"goTo", "home", "leave"}) {
            Behaviour(walker, behaviour).AddDeactivator(&_activator);
        }
        // One frame lets the brain start the patrol, so the caller gets a walker whose speed is
        // already changed by it.
        Play(1);
        return walker;
    }
    static CharacterBehaviour& Behaviour(const Character& walker, std::string_view name) {
        return *walker.GetObject().Find(name)->GetComponent<CharacterBehaviour>();
    }
    static float Speed(const Character& walker) {
        // The template has a single stat element, the speed, so the front one is the right one.
        return walker.GetAbility<StatsContainerAbility>()->StatElements().front()->Stat.GetValue();
    }
    // Notes the patrol point that the walker stands at, unless it was the last one noted.
    static void NoteVisit(const Character& walker, std::vector<std::string>& visits) {
        for (const char* name : {"north", "east", "south"}) {
            const Vec3 place = Scenes().FindObject(name)->GetTransform().Position();
            // The limit of 1 metre is wider than the patrol's stop distance of 0.5, so an arrival
            // is noticed. Comparing with the last entry keeps a walker that stays near a point for
            // many frames from being noted again and again.
            if (glm::distance(walker.Position(), place) < 1 && (visits.empty() || visits.back() != name)) {
                visits.emplace_back(name);
            }
        }
    }

    Object _activator;
};

TEST_F(WalkBehavioursTest, APatrolGoesFromPointToPointNeverTheSameTwiceAndSlowsTheWalk) {
    MakeLocation();
    Play(1);
    Character& walker = MakeWalker({0, 0, 0});
    // Base speed 5 times the patrol's modifier 0.5 gives 2.5.
    EXPECT_FLOAT_EQ(Speed(walker), 2.5f);
    std::vector<std::string> visits;
    // At 60 frames a second this is one minute, in which a speed of 2.5 covers at most 150 metres.
    // The legs between the points are about 17 or 24 metres long, which leaves time for more than
    // six visits.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Play(1);
        NoteVisit(walker, visits);
    }
    // A new point at each arrival: a repeat would show as a point noted once for two arrivals.
    EXPECT_GT(visits.size(), 6);
    EXPECT_EQ(std::set(visits.begin(), visits.end()).size(), 3);

    // Freeing goTo makes it the last behaviour that is on, so it replaces the patrol in the next
    // frame. The patrol's modifier has to be gone by then, which brings the speed back from 2.5 to
    // 5.
    Behaviour(walker, "goTo").RemoveDeactivator(&_activator);
    Play(1);
    EXPECT_FLOAT_EQ(Speed(walker), 5);
}

TEST_F(WalkBehavioursTest, WithoutALocationAPatrolStandsStill) {
    // MakeLocation is left out on purpose, so there are no patrol points to pick from.
    Character& walker = MakeWalker({3, 0, 3});
    PlaySeconds(2);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(3, 0, 3)), 0.01f);
}

TEST_F(WalkBehavioursTest, AWalkToAPointWaitsForItsStartAndAWalkHomeEndsNearTheSpawnPoint) {
    MakeLocation();
    Play(1);
    Character& walker = MakeWalker({5, 0, 5});
    auto& goTo = static_cast<MoveToTargetBehaviour&>(Behaviour(walker, "goTo"));
    PlaySeconds(1);
    // The target is set while goTo is still held off. It must not reach the walker's move ability
    // yet, so the distance reported there is not the one to this point.
    goTo.SetWaypoints({-10, 0, -10});
    EXPECT_NE(walker.GetAbility<MoveToTargetAbility>()->GetDistance(),
              glm::distance(walker.Position(), Vec3(-10, 0, -10)));
    goTo.RemoveDeactivator(&_activator);
    // From about (5, 5) to (-10, -10) is some 21 metres, a little over 4 seconds at speed 5. Six
    // seconds also cover the acceleration and the second of patrolling before.
    PlaySeconds(6);
    EXPECT_TRUE(goTo.IsComplete());
    EXPECT_LT(glm::distance(walker.Position(), Vec3(-10, 0, -10)), MoveToTargetBehaviour::StoppingDistance + 0.1f);

    CharacterBehaviour& home = Behaviour(walker, "home");
    // Home wins although goTo is still on, because it stands later in the brain. It leads back to
    // (5, 0, 5), where MakeWalker placed the character, about 21 metres away, so it cannot be
    // complete after one frame.
    home.RemoveDeactivator(&_activator);
    Play(1);
    EXPECT_FALSE(home.IsComplete());
    PlaySeconds(6);
    EXPECT_TRUE(home.IsComplete());
    EXPECT_LT(glm::distance(walker.Position(), Vec3(5, 0, 5)), ReturnToSpawnPointBehaviour::ArrivalDistance);
}

TEST_F(WalkBehavioursTest, ALeaverIsGoneAtTheWayOut) {
    MakeLocation();
    Play(1);
    // Kept as a handle, because the character is destroyed during the test and the handle then
    // reads as null.
    Handle<Character> walker = MakeWalker({10, 0, -10});
    bool completed = false;
    Behaviour(*walker, "leave").Completed.AddListener(&_activator, [&] { completed = true; });
    Behaviour(*walker, "leave").RemoveDeactivator(&_activator);
    // The exit at (-15, 15) is about 35 metres from (10, -10), so the walk takes around 7 seconds
    // at speed 5. After 4 seconds at most 20 metres are done and the walker must still exist;
    // after 8 it must be gone.
    PlaySeconds(4);
    ASSERT_NE(walker.Get(), nullptr);
    PlaySeconds(4);
    EXPECT_EQ(walker.Get(), nullptr);
    // Leaving ends with the character's removal and does not raise Completed, so a listener cannot
    // rely on that event to learn of it.
    EXPECT_FALSE(completed);
}

TEST_F(WalkBehavioursTest, ACarsRouteRunsBetweenTheLanePointsNearestToTheTwoPlaces) {
    MakeLocation();
    Play(1);
    const Character& walker = MakeWalker({0, 0, 0});
    const auto& lanes = *walker.GetAbility<CarNavigationAbility>();
    const auto names = [](const std::vector<Handle<Transform>>& path) {
        std::vector<std::string> names;
        for (const Transform* point : path) {
            names.push_back(point->GetObject().Name());
        }
        return names;
    };
    Transform& from = SceneObject::Create("from").GetTransform();
    Transform& to = SceneObject::Create("to").GetTransform();
    // The start is nearest to laneC at (20, 20) and the goal to laneB at (20, -20). Those two are
    // neighbours, but the ring runs only from B to C, so the route has to go round by laneA.
    from.SetPosition({19, 0, 21});
    to.SetPosition({19, 0, -18});
    EXPECT_THAT(names(lanes.GetPath(from, to)), testing::ElementsAre("laneC", "laneA", "laneB"));
    // Both places are now nearest to laneC, and the route is that single point, neither empty nor
    // a full round.
    to.SetPosition({18, 0, 18});
    EXPECT_THAT(names(lanes.GetPath(from, to)), testing::ElementsAre("laneC"));
}

}  // namespace
}  // namespace cr
