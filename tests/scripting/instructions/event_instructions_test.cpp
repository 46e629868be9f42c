/*
 * Runs the steps that wait for a collectable's start and end, and those that switch collectables
 * off and on, against a loaded street scene. The configs, the spot template and the scene go to
 * the base class as in-memory files, and each test starts steps by their asset names, plays time
 * forward and reads the returned tasks. A test calls Load itself, so it can start a step either
 * before or after the spots exist.
 */
#include "engine/content/content.h"
#include "quests/registry/i_general_quests_manager.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "world/events/collectables/collectable_spot_abilities.h"
#include "world/events/launch/event_markers.h"

namespace cr {
namespace {

// A collectables event on a street of two spots, and the steps that a tutorial puts on them.
constexpr const char* ScriptedCollectableConfigs = R"({ "$assets": {
    "coin": { "$type": "CollectableConfig", "Id": "Coin", "Prefab": "@test/coin", "Icon": "cash" },
    "find": { "$type": "CollectablesInteractiveEventConfig", "Id": "Find", "Collectables": ["coin"],
              "CollectablesCount": 2, "CollectTime": 1 },
    "list": { "$type": "InteractiveEventListConfig", "Events": ["find"] },
    "settings": { "$type": "InteractiveEventsSettingsConfig", "FirstEventConfig": "find", "Delay": 5 },
    "start_a": { "$type": "ExternalYieldInstructionConfig",
                 "Instruction": { "$type": "WaitCollectableStartProcess", "id": "Street_A" } },
    "end_a": { "$type": "ExternalYieldInstructionConfig",
               "Instruction": { "$type": "WaitCollectableEndProcess", "id": "Street_A" } },
    "disable": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "DisableCollectables" } },
    "enable": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "EnableCollectables" } } } })";

// The id parameter is filled in by each use of this template, so the two spots become Street_A and
// Street_B. The wait steps look for those identifiers, not for the object names a and b.
constexpr const char* ScriptedSpot = R"({ "params": { "id": null }, "GameUnit": {}, "children": [
    { "name": "identity", "IdentificateAbility": { "Identifier": "$id" } },
    { "name": "configure", "CollectableConfigureAbility": {} },
    { "name": "process", "CollectableProcessAbility": {},
      "ActivatorComponent": { "use": "events/while_marked", "marker": "CollectableActivated" } } ] })";

// The Collectables list refers to the spots by their path under the events object, so renaming or
// moving a spot means changing the list too.
constexpr const char* ScriptedStreet = R"({ "children": [ { "name": "events", "GameUnit": {}, "children": [
    { "name": "launcher", "InteractiveEventsLaunchAbility": {} },
    { "name": "collectables", "CollectablesInteractiveEventsExecuteAbility": {
        "Collectables": ["spots/a:GameUnit", "spots/b:GameUnit"] } },
    { "name": "spots", "children": [ { "use": "test/scripted_spot", "name": "a", "id": "Street_A" },
                                     { "use": "test/scripted_spot", "name": "b", "id": "Street_B",
                                       "children": [ { "name": "tutorial", "TutorialMarker": {} } ] } ] } ] } ] })";

class EventInstructionsTest : public GameTest, protected ScriptedSteps {
protected:
    EventInstructionsTest()
        : GameTest({{"configs/events/events.jsonc", ScriptedCollectableConfigs},
                    {"templates/test/scripted_spot.jsonc", ScriptedSpot},
                    {"templates/test/coin.jsonc", R"({ "name": "coin" })"},
                    {"scenes/test_scripted_street.jsonc", ScriptedStreet}}) {}

    // The base set-up comes first, as the pool is fetched as a service of the game that it
    // prepares.
    void SetUp() override {
        GameTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
    }
    // Kept apart from SetUp so that a wait can be started while no spot is there. The managers are
    // brought up before the scene, and two frames are played after it so that callers meet a
    // street that is already running.
    void Load() {
        Service<IWindowManager>().Initialize();
        Service<IUIManager>().OnActivate();
        Service<IGeneralQuestsManager>().Activate(0, false);
        Scenes().LoadNow("test_scripted_street");
        Play(2);
    }
    // Goes through the unit because the identity and the process sit on sibling children of one
    // spot. It needs Load to have run: with no street in the scene it throws.
    static CollectableProcessAbility& SpotA() {
        for (IdentificateAbility* identity : Scenes().FindComponents<IdentificateAbility>()) {
            if (identity->Identifier.Value == "Street_A") {
                return *identity->Unit().GetAbility<CollectableProcessAbility>();
            }
        }
        throw Error("no spot");
    }
};

TEST_F(EventInstructionsTest, AWaitForACollectableThatIsNotThereYetWaitsForItAndTellsStartFromEnd) {
    const Task<> start = RunScript("start_a");
    const Task<> end = RunScript("end_a");
    PlaySeconds(0.5);
    EXPECT_TRUE(start.IsRunning() && end.IsRunning()) << "the street is not loaded yet";
    Load();
    PlaySeconds(0.2);
    EXPECT_TRUE(start.IsRunning());
    // CollectTime is 1 second. After 0.2 seconds the collecting has started but not ended, so only
    // the first wait is over; one more second makes 1.2 and ends the other.
    SpotA().StartCollect();
    PlaySeconds(0.2);
    EXPECT_TRUE(start.IsFinished());
    EXPECT_TRUE(end.IsRunning());
    PlaySeconds(1);
    EXPECT_TRUE(end.IsFinished());
}

TEST_F(EventInstructionsTest, SwitchedOffCollectablesIgnoreTapsUntilSwitchedOnAgain) {
    Load();
    RunScript("disable");
    RunScript("disable");
    PlaySeconds(0.1);
    // Started after the switching off, so a collection that began in spite of it would end this
    // wait and fail the next check.
    const Task<> start = RunScript("start_a");
    SpotA().StartCollect();
    PlaySeconds(0.3);
    EXPECT_TRUE(start.IsRunning()) << "two offs count as one, and one on undoes them";
    // One enable answers two disables. If the offs were counted, one would still be in force here
    // and the last check would fail.
    RunScript("enable");
    PlaySeconds(0.1);
    SpotA().StartCollect();
    PlaySeconds(0.2);
    EXPECT_TRUE(start.IsFinished());
}

}  // namespace
}  // namespace cr
