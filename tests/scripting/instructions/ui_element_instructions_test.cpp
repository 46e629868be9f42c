/*
 * Presses, disables, hides, shows and rescales one button through scripted steps that find it by
 * its tag. SetUp brings up the windows and the UI before it places the button, because the
 * button's parent is the UI root. Tests start steps with RunScript and then read the canvas group,
 * the transform and the task. A check made before a frame is played shows that a step acts at
 * once, and one made after some time shows how long it lasts.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/content/content.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/windows/i_window_manager.h"

namespace cr {
namespace {

// One step on the tagged button, given the step's type and its other fields.
std::string KnobStep(std::string_view name, std::string_view type, std::string_view fields = "") {
    // The extra fields land between the type and the provider, so a text that is not empty has to
    // end with its own comma, as "waitComplete": true, does. An empty one leaves the JSON valid.
    return Format(R"("{0}": {{ "$type": "ExternalYieldInstructionConfig", "Instruction": {{ "$type": "{1}", {2}
        "provider": {{ "$type": "UIElementProvider", "validators": [ {{ "$type": "TagValidator", "tag": "test_knob" }} ] }} }} }})",
                  name, type, fields);
}

// A button that a lesson presses, switches off and on, hides, shows and grows back to its size.
class UIElementInstructionsTest : public GameTest, protected ScriptedSteps {
protected:
    // Only "fade_out" and "regrow" ask to wait for completion. "fade_in" leaves it out, and the
    // fade test relies on that difference.
    UIElementInstructionsTest()
        : GameTest(
              {{"configs/test_ui_steps.jsonc",
                R"({ "$assets": { "test_knob": { "$type": "Tag" }, )" + KnobStep("press", "ButtonClickInstruction") +
                    ", " + KnobStep("disable", "DisableUIElementInstruction") + ", " +
                    KnobStep("enable", "EnableUIElementInstruction") + ", " +
                    KnobStep("force_hide", "ForceHideUIElementInstruction") + ", " +
                    KnobStep("force_show", "ForceShowUIElementInstruction") + ", " +
                    KnobStep("fade_out", "HideUIElementInstruction", R"("waitComplete": true,)") + ", " +
                    KnobStep("fade_in", "ShowUIElementInstruction", "") + ", " +
                    KnobStep("regrow", "ChangeScaleUIElementInstruction", R"("waitComplete": true,)") + " } }"},
               {"templates/test/knob.jsonc", R"({ "name": "knob", "RectTransform": { "Size": [200, 100] },
                        "CanvasGroup": {}, "UIElement": {}, "Image": {}, "Button": {},
                        "TagComponent": { "Tag": "test_knob" } })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        Service<IWindowManager>().Initialize();
        Service<IUIManager>().OnActivate();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
        _knob = &Instantiate(GameContent().Template("test/knob"), &Service<IUIManager>().Root()->GetTransform());
        Play(1);
    }

    CanvasGroup& Group() const { return *_knob->GetComponent<CanvasGroup>(); }

    SceneObject* _knob = nullptr;
};

TEST_F(UIElementInstructionsTest, APressReachesEvenASwitchedOffButtonAndSwitchingChangesOnlyItsInput) {
    int clicks = 0;
    // The listener is registered under this object and its lambda holds clicks by reference, so
    // both have to live until the last press.
    Object owner;
    _knob->GetComponent<Button>()->Clicked.AddListener(&owner, [&] { ++clicks; });
    // Switched off before the press, so a count of 1 shows that the step raises Clicked without
    // regard to the button's own state. No frame is played before the count is read, so the click
    // comes within the start of the step.
    _knob->GetComponent<Button>()->SetInteractable(false);
    const Task<> press = RunScript("press");
    EXPECT_EQ(clicks, 1);
    Play(2);
    EXPECT_TRUE(press.IsFinished());

    const Task<> disable = RunScript("disable");
    // This is the flag of the canvas group, not that of the button, which has been off since the
    // start of the test. The alpha stays at 1, so disabling does not hide anything.
    EXPECT_FALSE(Group().Interactable);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1);
    Play(2);
    EXPECT_TRUE(disable.IsFinished());
    RunScript("enable");
    EXPECT_TRUE(Group().Interactable);
}

TEST_F(UIElementInstructionsTest, FadesEndWithTheirFadeOrAFrameLaterAndForcedOnesAreAtOnce) {
    // No frame is played between the forced steps and their checks, so both the alpha and the
    // raycast flag must change during the call itself.
    RunScript("force_hide");
    EXPECT_FLOAT_EQ(Group().Alpha(), 0);
    EXPECT_FALSE(Group().BlocksRaycasts);
    RunScript("force_show");
    EXPECT_FLOAT_EQ(Group().Alpha(), 1);
    EXPECT_TRUE(Group().BlocksRaycasts);

    const Task<> out = RunScript("fade_out");
    // Three frames are too few for the fade, so the step must still be running; another 0.4
    // seconds is enough to finish it.
    Play(3);
    EXPECT_TRUE(out.IsRunning()) << "it waits for the fade";
    PlaySeconds(0.4);
    EXPECT_TRUE(out.IsFinished());
    EXPECT_FLOAT_EQ(Group().Alpha(), 0);

    const Task<> in = RunScript("fade_in");
    // Two frames end the step while the alpha is still below 1, so from here on the fade has to
    // run without it.
    Play(2);
    EXPECT_TRUE(in.IsFinished()) << "it does not wait";
    EXPECT_LT(Group().Alpha(), 1);
    PlaySeconds(0.4);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1) << "the fade went on alone";
}

TEST_F(UIElementInstructionsTest, TheScaleStepBringsAShrunkenButtonBackToItsSizeByDefault) {
    // The step names no target scale, so growing from 0.5 back to 1 shows its default. At 0.15
    // seconds it must be on its way, and at 0.4 in all it must have arrived.
    _knob->GetTransform().SetLocalScale(Vec3(0.5f));
    const Task<> regrow = RunScript("regrow");
    PlaySeconds(0.15);
    EXPECT_TRUE(regrow.IsRunning());
    EXPECT_GT(_knob->GetTransform().LocalScale().x, 0.5f);
    PlaySeconds(0.25);
    EXPECT_TRUE(regrow.IsFinished());
    EXPECT_FLOAT_EQ(_knob->GetTransform().LocalScale().x, 1);
}

}  // namespace
}  // namespace cr
