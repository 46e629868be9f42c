/*
 * Runs the camera steps of scripts, which lock, fly, follow and release the camera, and checks
 * where it ends up and when each step finishes. SetUp builds a lot with bounds and a lamp, the
 * city's camera and a kiosk, and spawns the processor. The tests start steps by name, play for a
 * set time and read the camera's position and zoom. Several of them overlap two steps, so the
 * lengths of time played between the checks matter.
 */
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "framework/filters/unit_manager.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_focus_ability.h"
#include "world/camera/camera_states.h"
#include "world/camera/camera_unit.h"
#include "world/camera/focus_ability.h"

namespace cr {
namespace {

// The steps that this test runs, by name.
constexpr std::string_view Steps = R"({ "$assets": {
    "test_kiosk_tag": { "$type": "Tag" }, "test_lamp_tag": { "$type": "Tag" },
    "test_kiosk_business": { "$type": "BusinessConfig", "Id": "TestKiosk" },
    "lock": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "Sequence", "Instructions": [
        "CameraLockInstruction", "CameraLockInstruction" ] } },
    "unlock": { "$type": "ExternalYieldInstructionConfig", "Instruction": "CameraUnlockInstruction" },
    "toKiosk": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "FocusInstruction",
        "targetProvider": { "$type": "UnitProvider", "validators": [
            { "$type": "UnitTagValidator", "tag": "test_kiosk_tag" } ] } } },
    "toKioskAndOn": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "FocusInstruction",
        "wait": false, "targetProvider": { "$type": "UnitProvider", "validators": [
            { "$type": "UnitTagValidator", "tag": "test_kiosk_tag" } ] } } },
    "toShop": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "FocusOnBusinessInstruction",
        "businessConfig": "test_kiosk_business", "zoom": 12 } },
    "toLamp": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "FocusOnObjectInstruction",
        "zoom": 14, "offset": [0, 0, 5], "objectProvider": { "$type": "SceneObjectProvider", "validators": [
            { "$type": "TagValidator", "tag": "test_lamp_tag" } ] } } },
    "noFlights": { "$type": "ExternalYieldInstructionConfig", "Instruction": {
        "$type": "SetActiveCameraFocusAbilityInstruction", "value": false } },
    "flights": { "$type": "ExternalYieldInstructionConfig", "Instruction": {
        "$type": "SetActiveCameraFocusAbilityInstruction", "value": true } },
    "back": { "$type": "ExternalYieldInstructionConfig", "Instruction": "CameraUnfocusInstruction" },
    "waitEnd": { "$type": "ExternalYieldInstructionConfig", "Instruction": "WaitFocusEndInstruction" },
    "follow": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "StartCameraFollowInstruction",
        "zoom": 15, "targetKey": "runner" } },
    "stop": { "$type": "ExternalYieldInstructionConfig", "Instruction": "StopCameraFollowInstruction" } } })";

class CameraInstructionsTest : public GameTest, protected ScriptedSteps {
protected:
    // The targets lie well inside the bounds of 60 each way and far from one another: from the
    // lamp at (-20, 10) to the kiosk at (20, 20) is about 41 units. A camera within 0.1 of one
    // target cannot have stopped at another.
    CameraInstructionsTest()
        : GameTest({{"configs/test_camera_steps.jsonc", std::string(Steps)},
                    {"templates/test/lot.jsonc", R"({ "LocationUnit": { "Config": "old_quarter" }, "children": [
                        { "name": "bounds", "LocationBoundsAbility": { "XMin": -60, "XMax": 60, "ZMin": -60, "ZMax": 60 } },
                        { "name": "lamp", "position": [-20, 0, 10], "TagComponent": { "Tag": "test_lamp_tag" } } ] })"},
                    {"templates/test/kiosk.jsonc", R"({ "name": "kiosk", "position": [20, 0, 20], "GameUnit": {},
                        "children": [ { "TagAbility": { "Tags": ["test_kiosk_tag"] } },
                          { "name": "focus", "FocusAbility": { "isOverrideZoom": true, "overrideZoom": 20 } } ] })"},
                    {"templates/test/shop.jsonc", R"({ "name": "shop", "position": [-20, 0, -20],
                        "Business": { "BusinessConfig": "test_kiosk_business" },
                        "children": [ { "name": "focus", "BusinessFocusAbility": {} } ] })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        Instantiate(GameContent().Template("test/lot"));
        Instantiate(GameContent().Template("city/camera"));
        _kiosk = &Instantiate(GameContent().Template("test/kiosk"));
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
        // Gives the new objects two steps of the game before a test runs its first script.
        Play(2);
    }

    // Relies on the camera made in SetUp; the result of the lookup is not checked for null.
    static CameraUnit& Camera() { return *Service<IUnitManager>().GetUnit<CameraUnit>(); }
    static Vec3 Pivot() { return Camera().GetTransform().Position(); }
    static float Zoom() { return Camera().Camera->OrthographicSize; }
    // Read from the state machine being inactive, so anything else that holds it off would count
    // as a lock as well.
    static bool IsLocked() { return !Camera().GetAbility<CameraStateMachine>()->IsActive(); }
    // Measured on the ground: height is left out, as the camera's pivot and its target need not
    // stand equally high.
    static float Distance(Vec3 a, Vec3 b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

    // Set in SetUp and not owned by the fixture.
    SceneObject* _kiosk = nullptr;
};

// The "lock" script locks twice in a row. Locks are not counted, so a single unlock has to free
// the camera.
TEST_F(CameraInstructionsTest, TwoLocksOfOneNameAreUndoneByOneUnlock) {
    RunScript("lock");
    Play(3);
    EXPECT_TRUE(IsLocked());
    RunScript("unlock");
    Play(2);
    EXPECT_FALSE(IsLocked());
}

// The second flight is asked for while the first is in the air. After about 0.3 seconds both steps
// run, after 0.8 the first has ended and the second is flying, and after 1.8 both are done with
// the camera at the kiosk.
TEST_F(CameraInstructionsTest, AFocusWaitsForTheFlightUnderWayAndEndsWithItsOwn) {
    const Task<> first = RunScript("toLamp");
    Play(2);
    const Task<> second = RunScript("toKiosk");
    PlaySeconds(0.3);
    EXPECT_TRUE(first.IsRunning() && second.IsRunning());
    PlaySeconds(0.5);
    EXPECT_TRUE(first.IsFinished());
    EXPECT_TRUE(second.IsRunning());
    PlaySeconds(1);
    EXPECT_TRUE(second.IsFinished());
    EXPECT_LT(Distance(Pivot(), _kiosk->GetTransform().Position()), 0.1f);

    // Without waiting it is done as soon as the flight has begun.
    RunScript("toLamp");
    // Lets the flight to the lamp end, so that the next step has none to wait for and can begin
    // its own.
    PlaySeconds(1);
    const Task<> third = RunScript("toKioskAndOn");
    Play(2);
    EXPECT_TRUE(third.IsFinished());
    // Shows that the flight is still going on although the step that began it has finished.
    EXPECT_FALSE(CameraExtensions::CanFocus(&Camera()));
}

TEST_F(CameraInstructionsTest, AFocusOnAUnitThatCannotFlyEndsAndSoDoFlightsHeldOff) {
    // Holds off the focus of the kiosk itself. The step must then end, as waiting for a flight
    // that cannot begin would stop the script for good.
    _kiosk->Find("focus")->GetComponent<FocusAbility>()->AddDeactivator(_kiosk);
    const Task<> focus = RunScript("toKiosk");
    Play(3);
    EXPECT_TRUE(focus.IsFinished());

    RunScript("noFlights");
    Play(2);
    const Vec3 before = Pivot();
    const Task<> lamp = RunScript("toLamp");
    Play(3);
    EXPECT_TRUE(lamp.IsFinished());
    // The step counts as done, but the camera must not have moved: with flights held off the
    // request is dropped and the script goes on.
    EXPECT_LT(Distance(Pivot(), before), 0.01f);
    RunScript("flights");
    Play(2);
    EXPECT_TRUE(Camera().GetAbility<CameraFocusAbility>()->IsActive());
}

// The wait for an end starts before any flight and must not take the idle camera for one that has
// ended. The other step waits until its business exists, and its flight then finishes both.
TEST_F(CameraInstructionsTest, ABusinessThatIsNotThereYetIsWaitedForAndAnEndWaitTakesOnlyALaterFlight) {
    const Task<> waitEnd = RunScript("waitEnd");
    const Task<> shop = RunScript("toShop");
    PlaySeconds(1);
    EXPECT_TRUE(shop.IsRunning() && waitEnd.IsRunning());
    const SceneObject& business = Instantiate(GameContent().Template("test/shop"));
    PlaySeconds(1.5);
    EXPECT_TRUE(shop.IsFinished() && waitEnd.IsFinished());
    EXPECT_LT(Distance(Pivot(), business.GetTransform().Position()), 0.1f);
    // The zoom of 12 comes from the step's own config.
    EXPECT_NEAR(Zoom(), 12, 0.1);

    const Task<> back = RunScript("back");
    PlaySeconds(1);
    EXPECT_TRUE(back.IsFinished());
    // Going back also gives up the zoom of the focus: the size grows from 12 to more than 12.5.
    EXPECT_GT(Zoom(), 12.5f);
}

TEST_F(CameraInstructionsTest, TheCameraFollowsAVariablesObjectUntilStopped) {
    SceneObject& runner = SceneObject::Create("runner");
    // The step knows its target only by the key "runner", so the variable has to be set before the
    // step runs.
    _processor->AddVariable("runner", Handle<Object>(runner));
    RunScript("follow");
    for (int step = 0; step < 60; ++step) {
        // The runner moves 0.2 units at each step of the game and ends at x = 11.8.
        runner.GetTransform().SetPosition({step * 0.2f, 0, 0});
        Play(1);
    }
    // The camera trails its target, so it gets a second to catch up and may still be up to 2.5
    // units away.
    PlaySeconds(1);
    EXPECT_LT(Distance(Pivot(), runner.GetTransform().Position()), 2.5f);
    EXPECT_LT(Zoom(), 34);
    RunScript("stop");
    Play(2);
    const Vec3 stopped = Pivot();
    // A jump of almost 52 units. A camera that still followed would move far more than the 0.5
    // allowed below.
    runner.GetTransform().SetPosition({-40, 0, 0});
    PlaySeconds(1);
    EXPECT_LT(Distance(Pivot(), stopped), 0.5f);
}

}  // namespace
}  // namespace cr
