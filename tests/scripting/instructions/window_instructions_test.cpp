/*
 * Runs window steps against a window that fades, and checks whether each step ends at the start or
 * at the end of the fade. SetUp builds the step content and the window's template, then puts the
 * processor on a scene object of its own. The tests start steps with RunScript and move on either
 * by a few frames with Step, to see what ends early, or by a second with Wait, to let a fade
 * finish.
 */
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor.h"
#include "scripting/scripted_steps.h"
#include "ui/windows/window_test_fixture.h"

namespace cr {
namespace {

// A window that fades in and out, so that the start and the end of its animations lie apart.
class ScriptedNoteWindow : public Window, public IDefaultWindow {
    REFLECTED(ScriptedNoteWindow, Window)

public:
    void Initialize() override {}
};
DESCRIBE(ScriptedNoteWindow) {}

// Format turns the doubled braces into single ones and leaves those inside the inserted
// instruction alone. The result is one named entry, "open": { ... } for example, ready to be
// joined with commas into the $assets object.
std::string ScriptStep(std::string_view name, std::string_view instruction) {
    return Format(R"("{0}": {{ "$type": "ExternalYieldInstructionConfig", "Instruction": {1} }})", name, instruction);
}

class WindowInstructionsTest : public WindowTest, protected ScriptedSteps {
protected:
    void SetUp() override {
        constexpr std::string_view Note = R"("Window": "@windows/scripted_note")";
        GameContent().AddFile(
            "configs/test_window_steps.jsonc",
            "{ \"$assets\": {" +
                JoinText(
                    {ScriptStep("open", R"({ "$type": "OpenWindowInstruction", "window": "@windows/scripted_note" })"),
                     ScriptStep("close_all", R"({ "$type": "CloseAllWindowsInstruction" })"),
                     ScriptStep("all_closed", R"({ "$type": "WaitAllWindowsClose" })"),
                     ScriptStep("start_open", Format(R"({{ "$type": "WaitWindowOpen", {0} }})", Note)),
                     ScriptStep("opened",
                                Format(R"({{ "$type": "WaitWindowOpen", {0}, "CurrentTypeOpen": "IsOpen" }})", Note)),
                     ScriptStep("start_close", Format(R"({{ "$type": "WaitWindowClose", {0} }})", Note)),
                     ScriptStep(
                         "closed",
                         Format(R"({{ "$type": "WaitWindowClose", {0}, "CurrentTypeClose": "IsClose" }})", Note))},
                    ",") +
                "} }");
        Start({{"windows/scripted_note", R"({ "ScriptedNoteWindow": { "CloseButtons": ["closeButton"],
                  "WindowRectTransform": "panel", "BaseAnimationBehaviourPopup": "AlphaAnimationBehaviourPopup" },
                  "CanvasGroup": {}, "children": [ { "name": "panel", "RectTransform": {},
                  "children": [ { "name": "closeButton", "Button": {} } ] } ] })"}});
        _processor = &SceneObject::Create("scripts").AddComponent<YieldInstructionProcessor>();
    }

    bool IsOpen() { return Manager().IsOpen(ScriptedNoteWindow::StaticType()); }
};

TEST_F(WindowInstructionsTest, WaitsTellTheStartOfAnAnimationFromItsEnd) {
    // No window is open yet, so both opening waits have to last until the open step further down.
    const Task<> startOpen = RunScript("start_open");
    const Task<> opened = RunScript("opened");
    const Task<> notOpenYet = RunScript("start_close");
    Step();
    EXPECT_TRUE(notOpenYet.IsFinished()) << "a window that is not open counts as closed at once";
    const Task<> open = RunScript("open");
    // Two frames are enough for the opening to start but too short for the fade, which the second
    // of waiting below covers.
    Step(2);
    EXPECT_TRUE(open.IsFinished());
    EXPECT_TRUE(startOpen.IsFinished());
    EXPECT_TRUE(opened.IsRunning()) << "still fading in";
    Wait(1);
    EXPECT_TRUE(opened.IsFinished());

    // These start while the window is fully open, so none of them can end early as notOpenYet did.
    const Task<> startClose = RunScript("start_close");
    const Task<> closed = RunScript("closed");
    const Task<> allClosed = RunScript("all_closed");
    Step(2);
    EXPECT_TRUE(startClose.IsRunning() && closed.IsRunning() && allClosed.IsRunning());
    // The window is closed through the manager and not by a script step, so the waits have to
    // notice a closing that their own processor did not start.
    Manager().Close(ScriptedNoteWindow::StaticType());
    Step(2);
    EXPECT_TRUE(startClose.IsFinished());
    EXPECT_TRUE(allClosed.IsFinished()) << "the window left the open set as its closing started";
    EXPECT_TRUE(closed.IsRunning()) << "still fading out";
    Wait(1);
    EXPECT_TRUE(closed.IsFinished());
}

TEST_F(WindowInstructionsTest, AStoppedWaitHearsNoMoreAndCloseAllEndsAtOnce) {
    const Task<> opened = RunScript("opened");
    Step();
    // Stop ends the pending wait, so its task counts as finished although the window never opened.
    // The processor can still run new steps, as the open step below shows.
    _processor->Stop();
    Step(3);
    EXPECT_TRUE(opened.IsFinished());
    RunScript("open");
    Wait(1);
    ASSERT_TRUE(IsOpen());
    const Task<> closeAll = RunScript("close_all");
    // Checked with no frame in between, so the window has to leave the open set during the call.
    // The task itself gets two frames to end.
    EXPECT_FALSE(IsOpen());
    Step(2);
    EXPECT_TRUE(closeAll.IsFinished());
}

}  // namespace
}  // namespace cr
