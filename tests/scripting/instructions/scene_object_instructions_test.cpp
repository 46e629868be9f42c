/*
 * Switches a unit's tap handling off and on, and an inactive object on, through scripted steps run
 * on one shop. The constructor builds the step configs from nested Format calls, and SetUp places
 * the shop and keeps a pointer to it. The fixture's own RunScript also plays two frames, so a test
 * can read the shop right after each step.
 */
#include "engine/content/content.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {
namespace {

std::string Script(std::string_view instruction) {
    return Format(R"({{ "$type": "ExternalYieldInstructionConfig", "Instruction": {0} }})", instruction);
}

constexpr std::string_view TheShop = R"({ "$type": "UnitProvider" })";
// The lamp starts inactive, so the tag check has to include inactive objects for the step to find
// it.
constexpr std::string_view TheLamp = R"({ "$type": "SceneObjectProvider", "validators": [
    { "$type": "TagValidator", "tag": "test_lamp", "includeInactive": true } ] })";

class SceneObjectInstructionsTest : public GameTest, protected ScriptedSteps {
protected:
    // Braces are doubled only in text that Format itself reads; inserted arguments and the "dark"
    // step, which skips the inner Format, use single ones. For "off", the inner call puts TheShop
    // into the instruction, Script wraps that into a config, and the outer call places it at {0}.
    SceneObjectInstructionsTest()
        : GameTest(
              {{"configs/test_world_steps.jsonc",
                "{ \"$assets\": { \"test_lamp\": { \"$type\": \"Tag\" }, " +
                    Format(R"("off": {0}, "on": {1}, "light": {2}, "dark": {3} }} }})",
                           Script(Format(R"({{ "$type": "DeactivateGameUnitTapHandleAbility", "provider": {0} }})",
                                         TheShop)),
                           Script(Format(R"({{ "$type": "ActivateGameUnitTapHandleAbility", "provider": {0} }})",
                                         TheShop)),
                           Script(Format(R"({{ "$type": "SetActiveSceneObject", "value": true, "provider": {0} }})",
                                         TheLamp)),
                           Script(R"({ "$type": "SetActiveSceneObject", "selectTargetType": "FromVariable",
                                            "variable": "nothing" })"))},
               {"templates/test/shop.jsonc", R"({ "GameUnit": {}, "children": [
                        { "name": "tap", "BoxCollider": { "Size": 3 }, "TapHandleAbility": {} },
                        { "name": "lamp", "active": false, "TagComponent": { "Tag": "test_lamp" }, "UIElement": {} } ] })"}}) {
    }

    void SetUp() override {
        GameTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
        _shop = &Instantiate(GameContent().Template("test/shop"));
        Play(1);
    }

    // Hides the inherited function of the same name. The call inside must stay qualified, or it
    // would call itself without end.
    Task<> RunScript(std::string_view name) {
        const Task<> run = ScriptedSteps::RunScript(name);
        Play(2);
        return run;
    }
    bool TakesTaps() const { return _shop->Find("tap")->GetComponent<TapHandleAbility>()->IsActive(); }

    SceneObject* _shop = nullptr;
};

TEST_F(SceneObjectInstructionsTest, TheTapStepsCancelOutAndTwoOffsCountAsOne) {
    RunScript("off");
    EXPECT_FALSE(TakesTaps());
    RunScript("off");
    // If offs were counted, off, off, on would leave one in force and the shop would still refuse
    // taps.
    RunScript("on");
    EXPECT_TRUE(TakesTaps());
}

TEST_F(SceneObjectInstructionsTest, AnObjectIsFoundAndSwitchedOnWhileItIsOffAndAnEmptyVariableDoesNothing) {
    // The variable exists but holds an empty handle, which is the case that "dark" must get
    // through. Running "light" after it shows that the processor still carries out steps.
    _processor->AddVariable("nothing", Handle<Object>());
    RunScript("dark");
    RunScript("light");
    EXPECT_TRUE(_shop->Find("lamp")->IsActiveSelf());
}

}  // namespace
}  // namespace cr
