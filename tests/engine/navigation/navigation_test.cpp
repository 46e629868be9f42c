/*
 * Builds a small street of walkable surfaces and blockers, then checks path queries and the agents
 * that walk on it. SetUp loads the street before each test; bodies are then placed in it and
 * frames stepped, at 60 to the second. The expected numbers follow from the sizes in the scene, so
 * a change there moves them.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_ground.h"
#include "support/engine_test.h"

namespace cr {
namespace {

// Two pavements with a road along x = 0 between them, a crossing at z = 8, a house on the right and an island.
class NavigationTest : public EngineTest {
protected:
    // The pavements lie at height 0.2 and span x from 3 to 23 on either side. The house is turned
    // by 90 degrees, so its 12 by 4 base covers x 11 to 15 and z -6 to 6. The island starts at x =
    // 38, past a gap in the ground.
    void SetUp() override {
        LoadContent(
            {{"scenes/street.jsonc", R"({ "children": [
            { "name": "road", "NavSurface": { "Size": [46, 40], "Cost": 8 } },
            { "name": "crossing", "NavSurface": { "Center": [0, 0, 8], "Size": [6, 3] } },
            { "name": "pavement", "repeat": [-13, 13], "NavSurface": { "Center": ["$item", 0.2, 0], "Size": [20, 40] } },
            { "name": "house", "position": [13, 0, 0], "rotation": [0, 90, 0], "NavBlocker": { "Size": [12, 5, 4] } },
            { "name": "island", "NavSurface": { "Center": [40, 0, 0], "Size": [4, 4] } } ] })"},
             {"scenes/yard.jsonc",
              R"({ "children": [ { "name": "yard", "NavSurface": { "Center": [0, 1, 0], "Size": [8, 8] } } ] })"}});
        Scenes().LoadNow("street");
    }

    // The position is set before the component is added, so that the body starts out there and not
    // at the origin.
    template <class Body = NavAgent>
    static Body& Place(Vec3 position) {
        SceneObject& object = SceneObject::Create("body");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Body>();
    }

    static float Gap(const Component& body, Vec3 point) { return glm::distance(body.GetTransform().Position(), point); }
};

TEST_F(NavigationTest, PathsPreferTheCrossingAndSayHowFarTheyGet) {
    Navigation& navigation = System<Navigation>();
    // Straight over is six metres of road at cost 8, which makes 48; the way by the crossing,
    // which begins at z = 6.5, is about 20 metres long.
    const NavPath path = navigation.FindPath({-5, 0, 0}, {5, 0, 0});
    EXPECT_EQ(path.Status, NavPathStatus::Complete);
    ASSERT_GE(path.Corners.size(), 4u);
    EXPECT_GT(path.Corners[1].z, 6);
    EXPECT_EQ(path.Corners.back(), Vec3(5, 0.2f, 0));

    EXPECT_EQ(navigation.FindPath({5, 0, 0}, {40, 0, 0}).Status, NavPathStatus::Partial);
    EXPECT_EQ(navigation.FindPath({5, 0, 0}, {90, 0, 0}).Status, NavPathStatus::Invalid);
    // The point lies inside the house. Free ground ends about 0.3 before the wall at 11, so the
    // nearest is some 1.3 away: beyond a reach of 1, within one of 2.
    EXPECT_EQ(navigation.NearestPoint({12, 0, 0}, 1), std::nullopt);
    EXPECT_NEAR(navigation.NearestPoint({12, 0, 0}, 2).value().x, 10.7, 0.15);
}

TEST_F(NavigationTest, AWallThatGoesUpOrComesDownChangesTheWay) {
    Navigation& navigation = System<Navigation>();
    SceneObject& wall = SceneObject::Create("wall");
    wall.GetTransform().SetPosition({-13, 0, 0});
    wall.SetActive(false);
    wall.AddComponent<NavBlocker>();
    ASSERT_TRUE(navigation.NearestPoint({-13, 0.2f, 0}, 0.1f).has_value());

    // No frame is stepped between the switch and the query, so the ground must change at once.
    wall.SetActive(true);
    EXPECT_EQ(navigation.NearestPoint({-13, 0.2f, 0}, 0.1f), std::nullopt);
    wall.SetActive(false);
    EXPECT_TRUE(navigation.NearestPoint({-13, 0.2f, 0}, 0.1f).has_value());
}

TEST_F(NavigationTest, AnAgentWalksRoundAHouseAndStopsInsideItsDistance) {
    const Vec3 goal(19, 0.2f, 0);
    NavAgent& agent = Place({8, 0, 0});
    agent.StoppingDistance = 1;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        // Setting the same goal again in each frame must not hold the agent up.
        agent.SetDestination(goal);
        Step();
        ASSERT_FALSE((Bounds{{13, 0, 0}, {4, 5, 12}}.Contains(agent.GetTransform().Position())));
        if (frame == 90) {
            EXPECT_NEAR(glm::length(agent.Velocity()), agent.Speed, 0.01);
            EXPECT_LT(AngleBetween(agent.GetTransform().Forward(), agent.Velocity()), 1);
        }
    }
    EXPECT_THAT(Gap(agent, goal), testing::AllOf(testing::Gt(0.7), testing::Lt(1)));
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(NavigationTest, AnAgentFollowsAMovingGoalOrAVelocity) {
    NavAgent& agent = Place({-15, 0, -10});
    Vec3 goal(-12, 0.2f, -10);
    for (int frame = 0; frame < 600; ++frame) {
        goal.z += 1.0f / 60;
        agent.SetDestination(goal);
        Step();
    }
    EXPECT_LT(Gap(agent, goal), 0.6);

    const Vec3 from = agent.GetTransform().Position();
    // The velocity takes the place of the goal: two seconds at one metre a second end two metres
    // away.
    agent.SetVelocity({-1, 0, 0});
    Wait(2);
    EXPECT_LT(Gap(agent, from - Vec3(2, 0, 0)), 0.05);
}

TEST_F(NavigationTest, ObstaclesAreWalkedRoundButCannotBarAGoal) {
    const NavObstacle& between = Place<NavObstacle>({-10, 0.2f, 0});
    // This second obstacle stands on the goal itself and must not keep the agent from it.
    const Vec3 goal = Place<NavObstacle>({-10, 0.2f, 4}).GetTransform().Position();
    NavAgent& agent = Place({-10, 0, -4});
    agent.SetDestination(goal);
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step();
        ASSERT_GT(Gap(agent, between.GetTransform().Position()), 0.5);
    }
    EXPECT_LT(Gap(agent, goal), agent.StoppingDistance);
}

TEST_F(NavigationTest, AnAgentSnapsToTheGroundWhenSwitchedOnMovedOrInANewScene) {
    NavAgent& agent = Place({-10, 0, 0});
    agent.SetDestination({-10, 0, 15});
    Wait(1);
    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({11.5f, 3, 0});
    agent.SetEnabled(true);
    Wait(1);
    // Still standing at the edge of the house after a second shows that the old goal, at z = 15,
    // was dropped.
    EXPECT_LT(Gap(agent, {10.7f, 0.2f, 0}), 0.15);

    agent.GetTransform().SetPosition({1, 3, 1});
    Step();
    EXPECT_LT(Gap(agent, {1, 0, 1}), 0.01);

    agent.GetObject().KeepAcrossScenes();
    Scenes().LoadNow("yard");
    Step();
    EXPECT_LT(Gap(agent, {1, 1, 1}), 0.01);
}

TEST_F(NavigationTest, ACrowdThatGrowsWhileItWalksAllGetsThrough) {
    std::vector<std::pair<Handle<NavAgent>, Vec3>> walkers;
    for (int i = 0; i < 150; ++i) {
        // Odd walkers start on the right, even ones on the left. For i = 31, i / 30 is a whole 1,
        // so x is 5.5 and z is -16.8; the goal is the same place mirrored in x.
        const Vec3 start((i % 2 * 2 - 1) * (4 + i / 30 * 1.5f), 0.2f, i % 30 * 1.2f - 18);
        // Both names refer into the vector, so they hold only until the next walker is added.
        const auto& [agent, goal] = walkers.emplace_back(Place(start), Vec3(-start.x, start.y, start.z));
        agent->AvoidancePriority = i % 100;
        agent->SetDestination(goal);
        Step(4);
    }
    Wait(45);
    for (const auto& [agent, goal] : walkers) {
        EXPECT_LT(Gap(*agent, goal), agent->StoppingDistance);
    }
}

}  // namespace
}  // namespace cr
