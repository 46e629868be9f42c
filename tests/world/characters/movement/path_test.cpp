/*
 * Tests a car that follows a list of waypoints, driven either by the path ability directly or
 * through the behaviour that wraps it, and a car that drives to a single point. SetUp holds the
 * behaviour off, so it cannot interfere while a test commands the ability; the route test lets it
 * go again. The tests rely on the car's numbers, 10 m/s, 3 metres for moving on to the next
 * waypoint and 1 metre for stopping, to know where it must be after a given time.
 */
#include "support/engine_test.h"
#include "world/characters/behaviours/behaviour_group_ability.h"
#include "world/characters/behaviours/move_along_path_behaviour.h"
#include "world/characters/waypoints/move_along_path_ability.h"
#include "world/characters/waypoints/move_to_point_ability.h"

namespace cr {
namespace {

// A car at the origin facing +z, which drives at 10 m/s and turns by its RotateAbility.
class PathTest : public EngineTest {
protected:
    void SetUp() override {
        LoadContent({{"configs/speed.jsonc", R"({ "$type": "StatConfig" })"},
                     {"templates/car.jsonc", R"({ "Character": {}, "children": [
            { "name": "stats", "StatsContainerAbility": {},
              "children": [ { "StatElement": { "Config": "speed", "Stat": { "BaseValue": 10 } } } ] },
            { "name": "rotate", "RotateAbility": { "RotateSpeed": 6 } },
            { "name": "path", "MoveAlongPathAbility": { "MoveStatConfig": "speed", "NextWaypointDistance": 3,
                                                        "StoppedDistance": 1 } },
            { "name": "point", "MoveToPointAbility": { "MoveStatConfig": "speed", "StoppedDistance": 1 } },
            { "name": "brain", "BehaviourGroupAbility": {},
              "children": [ { "name": "drive", "MoveAlongPathBehaviour": { "SetPositionOnStart": true } } ] } ] })"}});
        _car = Instantiate(*GameContent().Template("car").GetComponent<Character>());
        // Comes before the first Step, so the brain gets no frame in which it could start the
        // drive behaviour.
        Drive().AddDeactivator(&_caller);
        Step();
    }

    MoveAlongPathAbility& Path() const { return *_car->GetAbility<MoveAlongPathAbility>(); }
    MoveAlongPathBehaviour& Drive() const { return *_car->GetAbility<MoveAlongPathBehaviour>(); }
    // Points facing +x.
    static std::vector<Handle<Transform>> Points(std::initializer_list<Vec3> positions) {
        std::vector<Handle<Transform>> points;
        for (const Vec3 position : positions) {
            Transform& point = SceneObject::Create("point").GetTransform();
            point.SetPosition(position);
            point.SetRotation(Euler(0, 90, 0));
            points.emplace_back(point);
        }
        return points;
    }
    // Steps at 60 frames a second, so 2 seconds are 120 frames. If a condition is given, it is
    // checked before each frame and ends the drive early; running out of time is not reported, so
    // callers check the condition again themselves.
    void DriveFor(double seconds, bool (MoveAlongPathAbility::*until)() const = nullptr) {
        for (int frame = 0; frame < RoundToInt(seconds * 60) && !(until && (Path().*until)()); ++frame) {
            Step();
        }
    }

    Object _caller;
    Handle<Character> _car;
};

TEST_F(PathTest, ACarTakesTheCornerInACurveAndStopsAtTheLastPoint) {
    const std::vector<Handle<Transform>> points = Points({{0, 0, 20}, {20, 0, 20}});
    const std::vector<Handle<Transform>> elsewhere = Points({{90, 0, 90}});
    Path().AddActivator(&_caller);
    Path().Move(points, false);
    EXPECT_FALSE(Path().IsReached(*points[0]));
    // A point that is not on the route counts as reached, so asking about a foreign point does not
    // mean waiting for it.
    EXPECT_TRUE(Path().IsReached(*elsewhere[0]));
    // Two seconds are good for about 20 metres, and the car moves on to the next waypoint 3 metres
    // before the corner, so by now it has left the straight line.
    DriveFor(2);
    EXPECT_TRUE(Path().IsReached(*points[0]));
    EXPECT_EQ(Path().CurrentWaypoint(), 1);
    EXPECT_GT(_car->Position().x, 0.5f);  // already turning, not on the line
    DriveFor(6, &MoveAlongPathAbility::IsDestinationReached);
    EXPECT_TRUE(Path().IsDestinationReached());
    EXPECT_LT(glm::distance(_car->Position(), points[1]->Position()), 3.5f);

    const Vec3 stopped = _car->Position();
    // Arrival must hold: the ability is still active here, yet the car may not creep on.
    Step(10);
    EXPECT_EQ(_car->Position(), stopped);
}

TEST_F(PathTest, ALoopNeverEndsAndAHeldCarWaits) {
    Path().AddActivator(&_caller);
    Path().Move(Points({{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {0, 0, 0}}), true);
    std::set<int> visited;
    // Twenty seconds at 10 m/s are about 200 metres, several laps of the 40 metre square.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Step();
        visited.insert(Path().CurrentWaypoint());
        ASSERT_FALSE(Path().IsDestinationReached());
    }
    // The set is sorted and free of duplicates, so this demands that every index came up and that
    // none outside 0 to 3 did.
    EXPECT_THAT(visited, testing::ElementsAre(0, 1, 2, 3));

    const int current = Path().CurrentWaypoint();
    // Switching off stops the car on the spot but keeps its place in the route, so it resumes with
    // the same waypoint.
    Path().RemoveActivator(&_caller);
    const Vec3 held = _car->Position();
    Step(30);
    EXPECT_EQ(_car->Position(), held);
    Path().AddActivator(&_caller);
    EXPECT_EQ(Path().CurrentWaypoint(), current);
}

TEST_F(PathTest, TheOnlyPointCountsAsReachedWithinTheLargerDistance) {
    Path().AddActivator(&_caller);
    Path().Move(Points({{0, 0, 20}}), false);
    DriveFor(3, &MoveAlongPathAbility::IsDestinationReached);
    const float distance = glm::distance(_car->Position(), Vec3(0, 0, 20));
    // Above 1.5 metres rules out the stopping distance of 1; a lone point is judged by the 3
    // metres of NextWaypointDistance.
    EXPECT_GT(distance, 1.5f);
    EXPECT_LE(distance, 3);
}

TEST_F(PathTest, ARouteGivenWhileDrivingRestartsWhereTheCarIsAndAnEmptyOneEndsAtOnce) {
    Drive().RemoveDeactivator(&_caller);
    // The behaviour is not running yet, so its start places the car on the first point, as
    // SetPositionOnStart asks.
    Drive().SetWaypoints(Points({{5, 0, 5}, {5, 0, 30}}), false);
    Step();
    EXPECT_EQ(_car->Position(), Vec3(5, 0, 5));  // placed on the first point
    // The facing comes from the point's own rotation, which looks along +x.
    EXPECT_NEAR(_car->GetTransform().Forward().x, 1, 1e-4);
    DriveFor(1);
    EXPECT_EQ(Path().CurrentWaypoint(), 1);

    const Vec3 before = _car->Position();
    // The behaviour is already running, so the new route resets the index to 0 without placing the
    // car on (-20, 0, 0).
    Drive().SetWaypoints(Points({{-20, 0, 0}, {-40, 0, 0}}), false);
    EXPECT_EQ(Path().CurrentWaypoint(), 0);
    EXPECT_EQ(_car->Position(), before);

    Drive().SetWaypoints({}, false);
    // With no waypoints there is no current one: the query must answer false and ResetRotation
    // must cope. The behaviour then completes on the next frame.
    EXPECT_FALSE(Path().IsCurrentWaypointReached());
    Path().ResetRotation();
    Step();
    EXPECT_TRUE(Drive().IsComplete());
}

TEST_F(PathTest, ACarDrivesToAPointAndStopsThere) {
    MoveToPointAbility& point = *_car->GetAbility<MoveToPointAbility>();
    EXPECT_FALSE(point.IsDestinationReached());
    point.Move(Vec3(15, 0, 15));
    // The point is about 21 metres away, a little over 2 seconds at 10 m/s, so 4 seconds leave
    // room for the turn. Move is enough here; no activator is added.
    Wait(4);
    EXPECT_TRUE(point.IsDestinationReached());
    EXPECT_LT(glm::distance(_car->Position(), Vec3(15, 0, 15)), 1);
}

}  // namespace
}  // namespace cr
