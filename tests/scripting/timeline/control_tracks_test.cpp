/*
 * Plays a timeline in a loaded scene and checks where its control tracks put the objects they
 * move. SetUp loads the scene, switches the film on and starts it, so the tests only have to move
 * time on with Step or Wait. The last test loads a second scene, with a clip of the wrong kind,
 * and expects an error.
 */
#include "engine/animation/timeline.h"
#include "engine/scene/scene_graph.h"
#include "support/engine_test.h"

namespace cr {
namespace {

// A film of four seconds that pulls a crate toward a marker and walks a courier along a straight street, and one
// that puts a lone walker on the only waypoint it has.
class ControlTracksTest : public EngineTest {
protected:
    void SetUp() override {
        LoadContent({{"scenes/block.jsonc", R"({ "children": [
            { "name": "marker", "position": [12, 0, 0] },
            { "name": "crate" },
            { "name": "courier", "position": [3, 0, 7] },
            { "name": "walker", "position": [9, 0, 9] },
            { "name": "street", "children": [
                { "name": "start" }, { "name": "middle", "position": [10, 0, 0] },
                { "name": "closed", "active": false, "position": [50, 0, 50] },
                { "name": "end", "position": [20, 0, 0] } ] },
            { "name": "corner", "children": [ { "name": "only", "position": [4, 0, 4] } ] },
            { "name": "film", "active": false, "TimelineDirector": { "Tracks": [
                { "$type": "MoveToTargetControlTrack", "Clips": [ { "$type": "MoveToTargetControlBehaviourAsset",
                    "Start": 0, "Duration": 4, "target": "marker", "transform": "crate", "speed": 5 } ] },
                { "$type": "WaypointsControlTrack", "Clips": [ { "$type": "WaypointsControlBehaviourAsset",
                    "Start": 0, "Duration": 4, "target": "courier", "waypointsParent": "street",
                    "nextWaypointRadius": 1 } ] },
                { "$type": "WaypointsControlTrack", "Bound": "walker", "Clips": [ { "$type": "WaypointsControlBehaviourAsset",
                    "Start": 0, "Duration": 4, "waypointsParent": "corner" } ] } ] } } ] })"}});
        Scenes().LoadNow("block");
        // The film is inactive in the scene, so the search has to include inactive objects, and
        // the film is switched on before it plays.
        SceneObject& film = *Scenes().FindObject("film", Inactive::Include);
        film.SetActive(true);
        film.GetComponent<TimelineDirector>()->Play();
    }

    static Transform& At(std::string_view name) { return Scenes().FindObject(name)->GetTransform(); }
};

TEST_F(ControlTracksTest, APulledObjectClosesAFixedShareOfTheGapEachFrameAndNeverOvershoots) {
    Step();
    // Each frame closes this share of the gap that is left, not of the first 12. With a share of
    // 0.1, the crate would stand at 1.2 after one frame and at 1.2 + 10.8 * 0.1 = 2.28 after two.
    const float share = 5 * FrameTime::Step;
    EXPECT_NEAR(At("crate").Position().x, 12 * share, 1e-4);
    Step();
    EXPECT_NEAR(At("crate").Position().x, 12 * share + 12 * (1 - share) * share, 1e-4);
    Wait(3.5);
    // The steps shrink along with the gap, so the crate comes ever closer to 12 without passing
    // it.
    EXPECT_LE(At("crate").Position().x, 12);
    EXPECT_GT(At("crate").Position().x, 11.99);
}

TEST_F(ControlTracksTest, AWalkerStartsOnTheFirstWaypointFacingTheNextAndKeepsThePaceOfTheClip) {
    const Transform& courier = At("courier");
    Step();
    // Twenty metres in four seconds, switched-off waypoints left out.
    EXPECT_NEAR(courier.Position().x, 5 * FrameTime::Step, 1e-3);
    // The courier stood at z = 7 in the scene, so a z of 0 shows that it was put on the street
    // first.
    EXPECT_NEAR(courier.Position().z, 0, 1e-3);
    EXPECT_NEAR(courier.Forward().x, 1, 1e-3);
    Wait(2);
    // Two seconds at five metres a second reach the middle waypoint. After 2.5 more the
    // four-second clip is over and the courier is near the end.
    EXPECT_NEAR(courier.Position().x, 10, 0.2);
    Wait(2.5);
    EXPECT_NEAR(courier.Position().x, 20, 1);
    EXPECT_NEAR(courier.Position().z, 0, 0.2);
}

TEST_F(ControlTracksTest, AChainOfOneWaypointPutsTheBoundObjectOnItAndLeavesItThere) {
    Wait(3);
    // The clip names no target, so the track moves its bound object: the walker goes from (9, 0,
    // 9) to (4, 0, 4).
    EXPECT_NEAR(glm::distance(At("walker").Position(), Vec3(4, 0, 4)), 0, 1e-4);
}

TEST_F(ControlTracksTest, ATrackTakesOnlyItsOwnKindOfClip) {
    // Loads both content and scene, so the test passes whichever of the two throws.
    const auto load = [this] {
        LoadContent({{"scenes/bad_film.jsonc", R"({ "children": [ { "name": "bad", "TimelineDirector": {
            "Tracks": [ { "$type": "MoveToTargetControlTrack", "Clips": [ { "$type": "WaypointsControlBehaviourAsset",
                "waypointsParent": "." } ] } ] } } ] })"}});
        Scenes().LoadNow("bad_film");
    };
    EXPECT_THROW(load(), std::exception);
}

}  // namespace
}  // namespace cr
