/*
 * Tests how a character walks: to a point or after an object, by steering, and with speed changes
 * from modifiers, the stat and obstacles ahead. Each test gets a fresh walker in the yard,
 * switches an ability on with _caller as the key, gives it an order and lets time pass. The
 * walking abilities draw their speed from one shared stat, so a test can change that stat or read
 * it to see the effect. Results are read from the agent, the animator parameter and the position.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "support/engine_test.h"
#include "world/characters/animation/animation_ability.h"
#include "world/characters/movement/move_ability.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/movement/nav_agent_avoidance_obstacle_ability.h"
#include "world/characters/movement/stop_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

// Halves a speed.
class Halving : public Object, public IModifier<float> {
public:
    float ModifyValue(float value) override { return value / 2; }
};

// A yard of 20 by 20 metres and a walker standing in its middle, facing +z.
class MovementTest : public EngineTest {
protected:
    // The "front" child sits at z 0.5 and looks 2 metres ahead, which sets where the obstacle test
    // has to put its objects. The "lost" template has the abilities that need the speed stat but
    // no stats container.
    void SetUp() override {
        LoadContent(
            {{"configs/speed.jsonc", R"({ "$type": "StatConfig" })"},
             {"scenes/yard.jsonc", R"({ "children": [ { "name": "yard", "NavSurface": { "Size": [20, 20] } } ] })"},
             {"templates/walker.jsonc", R"({ "Character": {}, "Animator": {}, "SphereCollider": {},
            "NavAgent": { "Speed": 4, "StoppingDistance": 0.2 }, "NavObstacle": {}, "children": [
            { "name": "stats", "StatsContainerAbility": {},
              "children": [ { "StatElement": { "Config": "speed", "Stat": { "BaseValue": 4 } } } ] },
            { "name": "walk", "MoveToTargetAbility": { "SpeedStatConfig": "speed" } },
            { "name": "steer", "MoveAbility": { "MoveSpeedConfig": "speed" } },
            { "name": "avoidance", "NavAgentAvoidanceObstacleAbility": {} },
            { "name": "animation", "AnimationAbility": {} },
            { "name": "walkAnimation", "MoveAnimationAbility": { "ParamName": "Speed" } },
            { "name": "front", "position": [0, 1, 0.5], "StopAbility": { "MoveSpeedConfig": "speed", "Distance": 2 } } ] })"},
             {"templates/lost.jsonc", R"({ "Character": {}, "NavAgent": {}, "children": [
            { "MoveAbility": { "MoveSpeedConfig": "speed" } }, { "StopAbility": { "MoveSpeedConfig": "speed" } } ] })"}});
        // The yard comes before the walker, so there is ground to stand on when its agent appears.
        Scenes().LoadNow("yard");
        _walker = Instantiate(*GameContent().Template("walker").GetComponent<Character>());
        Step();
    }

    MoveToTargetAbility& Walk() const { return *_walker->GetAbility<MoveToTargetAbility>(); }
    NavAgent& Agent() const { return *_walker->GetComponent<NavAgent>(); }
    // Returns the live stat by reference, so writing its BaseValue changes the walker's speed.
    Stat& Speed() const {
        return _walker->GetAbility<StatsContainerAbility>()
            ->GetStatByConfig(&GameContent().Get<StatConfig>("speed"))
            ->Stat;
    }
    float SpeedParameter() const { return _walker->GetComponent<Animator>()->GetFloat("Speed"); }
    static SceneObject& Place(std::string name, Vec3 position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }

    Object _caller;
    Handle<Character> _walker;
};

TEST_F(MovementTest, AWalkToAPointEndsWithinItsDistanceAtTheStatsSpeed) {
    // With no target the distance is infinite, so a walker without an order does not count as
    // arrived.
    EXPECT_EQ(Walk().GetDistance(), INFINITY);
    EXPECT_FALSE(Walk().IsDestinationReached());
    EXPECT_FALSE(Agent().IsEnabled());
    EXPECT_TRUE(_walker->GetComponent<NavObstacle>()->IsEnabled());

    // Agent and obstacle take turns: a standing walker is an obstacle, and an active walk disables
    // that and enables the agent.
    Walk().AddActivator(&_caller);
    Walk().Move(Vec3(0, 0, 8), 0.5f);
    EXPECT_TRUE(Agent().IsEnabled());
    EXPECT_FALSE(_walker->GetComponent<NavObstacle>()->IsEnabled());
    Halving slower;
    Walk().AddSpeedModificator(slower);
    // Adding the same modifier again must not stack: the speed is 4 / 2 = 2, not 1, and a single
    // removal brings back 4.
    Walk().AddSpeedModificator(slower);
    Wait(1);
    EXPECT_FLOAT_EQ(Agent().Speed, 2);
    EXPECT_NEAR(SpeedParameter(), 1, 0.05);
    Walk().RemoveSpeedModificator(slower);
    Wait(1);
    EXPECT_FLOAT_EQ(Agent().Speed, 4);
    // About 2 metres in the first second and 4 in the next leave 1.5 of the 7.5 metres to the edge
    // of the 0.5 radius, so two more seconds are ample.
    Wait(2);
    EXPECT_TRUE(Walk().IsDestinationReached());
    EXPECT_LT(Walk().GetDistance(), 0.5f);
    EXPECT_LT(SpeedParameter(), 0.15f);

    Walk().RemoveActivator(&_caller);
    EXPECT_FALSE(Agent().IsEnabled());
    EXPECT_EQ(Walk().GetDistance(), INFINITY);  // a point is forgotten
}

TEST_F(MovementTest, AFollowedObjectOutlivesASwitchOffAndAPointJustOffTheGroundIsWalkedToItsEdge) {
    SceneObject& friendly = Place("friend", {6, 0, 0});
    Walk().AddActivator(&_caller);
    Walk().Move(friendly.GetTransform(), 1);
    // Switched off and on without a new Move. A followed object is kept through this, while a
    // plain point would be lost.
    Walk().RemoveActivator(&_caller);
    Walk().AddActivator(&_caller);
    Wait(1);
    // The target moves to the other side while the walk is under way, so arriving proves that its
    // position is read again and not only once in Move.
    friendly.GetTransform().SetPosition({-6, 0, 0});
    Wait(5);
    EXPECT_TRUE(Walk().IsDestinationReached());

    // The yard ends at z 10, so this point lies 1.5 metres outside. The walker stops near the edge
    // at about 9.7, which leaves some 1.8 metres to go, and that is not within 0.2.
    Walk().Move(Vec3(0, 0, 11.5f), 0.2f);
    Wait(5);
    EXPECT_NEAR(_walker->Position().z, 9.7, 0.3);
    EXPECT_FALSE(Walk().IsDestinationReached());
}

TEST_F(MovementTest, AnAgentThatMayNotWalkShowsNoStride) {
    Walk().AddActivator(&_caller);
    Walk().Move(Vec3(0, 0, 8), 0.2f);
    Speed().BaseValue = 0;
    Wait(0.5);
    EXPECT_EQ(SpeedParameter(), 0);
}

TEST_F(MovementTest, SteeringTurnsTheVelocitySmoothlyAndAZeroDirectionStops) {
    MoveAbility& steer = *_walker->GetAbility<MoveAbility>();
    steer.AddActivator(&_caller);
    // MoveToTargetAbility is not active in this test, so the agent is still disabled and has to be
    // enabled by hand.
    Agent().SetEnabled(true);
    steer.Move({1, 0, 0});
    Step();
    // The walker faces +z. After one frame the direction has only begun to turn towards +x, and a
    // second later it has arrived there.
    EXPECT_GT(steer.FinalDirection().x, 0.1f);
    EXPECT_LT(steer.FinalDirection().x, 0.5f);
    Wait(1);
    EXPECT_NEAR(steer.FinalDirection().x, 1, 0.01);
    EXPECT_NEAR(Agent().Velocity().x, 4, 0.1);
    steer.Move({0.5f, 0, 0});  // a short direction slows the walk
    Wait(1);
    EXPECT_LT(glm::length(Agent().Velocity()), 3.9f);
    steer.Move(Vec3(0));
    Step();
    // Turning is smoothed but stopping is not: one frame is enough for exactly zero.
    EXPECT_EQ(Agent().Velocity(), Vec3(0));
}

TEST_F(MovementTest, SteeringWithoutItsStatSaysSo) {
    // The template names the stat in two abilities, hence the same message twice.
    Instantiate(GameContent().Template("lost"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Unit doesn't has stat speed"),
                                                   testing::StartsWith("Unit doesn't has stat speed")));
}

TEST_F(MovementTest, SomethingInFrontAlmostStopsTheWalkerButNotItsOwnBodyOrATrigger) {
    Step();
    EXPECT_EQ(Speed().GetValue(), 4);
    // The look ahead runs from z 0.5 to 2.5, so the ghost at 1.5 is in reach and is passed over
    // only because it is a trigger. The first check, with nothing placed, covers the walker's own
    // collider.
    SceneObject& ghost = Place("ghost", {0, 1, 1.5f});
    ghost.AddComponent<BoxCollider>().IsTrigger = true;
    Step();
    EXPECT_EQ(Speed().GetValue(), 4);
    SceneObject& crate = Place("crate", {0, 1, 2});
    crate.AddComponent<BoxCollider>();
    Step();
    // The speed drops to 0.1, not to zero.
    EXPECT_FLOAT_EQ(Speed().GetValue(), 0.1f);
    Destroy(&crate);
    Step(2);
    EXPECT_EQ(Speed().GetValue(), 4);
}

TEST_F(MovementTest, AvoidanceIsOnlyOnWhileItsAbilityIs) {
    EXPECT_EQ(Agent().Avoidance, AvoidanceQuality::Medium);
    _walker->GetAbility<NavAgentAvoidanceObstacleAbility>()->AddDeactivator(&_caller);
    EXPECT_EQ(Agent().Avoidance, AvoidanceQuality::None);
    // The key must be the one that was used to add the deactivator.
    _walker->GetAbility<NavAgentAvoidanceObstacleAbility>()->RemoveDeactivator(&_caller);
    EXPECT_EQ(Agent().Avoidance, AvoidanceQuality::Medium);
}

}  // namespace
}  // namespace cr
