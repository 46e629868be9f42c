/*
 * Tutorial steps, written as instructions, that show or hide the two highlights under the UI root
 * and mark the running tutorial as complete. Each one looks its highlight up when it executes,
 * starts the fades and animations on the processor without waiting for them, and ends after one
 * frame. If the target or the highlight is missing, nothing is shown, but the instruction still
 * ends normally and the tutorial goes on.
 */
#include "scripting/tutorial/tutorial_highlight_instructions.h"

#include "scripting/processor/yield_instruction_processor.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "ui/elements/ui_element.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/tutorial/tutorial_highlight.h"
#include "ui/tutorial/tutorial_world_highlight.h"

namespace cr {

DESCRIBE(ShowTutorialHighlightInstruction) {
    FIELD(overrideScale);
    FIELD(scale);
}

Routine ShowTutorialHighlightInstruction::Execute(YieldInstructionProcessor& processor) {
    UIElement* element = Target(processor);
    TutorialHighlight* highlight = _uiManager->Root()->TutorialHighlight.Get();
    if (element && highlight) {
        // The scale field counts only with overrideScale on; otherwise 1 is passed, whatever scale
        // holds.
        highlight->Setup(*element->GetObject().GetComponent<RectTransform>(), overrideScale ? scale : 1);
        processor.Run(highlight->GetObject().GetComponent<UIElement>()->ShowRoutine());
        processor.Run(highlight->PlayScaleAnimation());
    }
    // Awaited outside the condition, so the instruction takes one frame whether or not anything
    // was shown.
    co_await NextFrame();
}

DESCRIBE(HideTutorialHighlightInstruction) {}

Routine HideTutorialHighlightInstruction::Execute(YieldInstructionProcessor& processor) {
    if (TutorialHighlight* highlight = _uiManager->Root()->TutorialHighlight.Get()) {
        // The framed element is released before the fade starts, so it does not wait for the fade
        // to end.
        highlight->Dispose();
        processor.Run(highlight->GetObject().GetComponent<UIElement>()->HideRoutine());
    }
    co_await NextFrame();
}

DESCRIBE(ShowTutorialWorldHighlightInstruction) {
    FIELD(provider).Required();
    FIELD(size);
    FIELD(delta);
}

Routine ShowTutorialWorldHighlightInstruction::Execute(YieldInstructionProcessor& processor) {
    SceneObject* target = provider ? provider->TryProvideObject() : nullptr;
    TutorialWorldHighlight* highlight = _uiManager->Root()->TutorialWorldHighlight.Get();
    if (target && highlight) {
        // Target, size and delta are set before the show routine starts, so the marker does not
        // appear with the values of an earlier use.
        highlight->Target = &target->GetTransform();
        highlight->Size = size;
        highlight->Delta = delta;
        processor.Run(highlight->GetObject().GetComponent<UIElement>()->ShowRoutine());
        processor.Run(highlight->PlayScaleAnimation());
    }
    co_await NextFrame();
}

DESCRIBE(HideTutorialWorldHighlightInstruction) {}

Routine HideTutorialWorldHighlightInstruction::Execute(YieldInstructionProcessor& processor) {
    if (TutorialWorldHighlight* highlight = _uiManager->Root()->TutorialWorldHighlight.Get()) {
        processor.Run(highlight->GetObject().GetComponent<UIElement>()->HideRoutine());
    }
    co_await NextFrame();
}

DESCRIBE(MarkCurrentTutorialAsComplete) {}

Routine MarkCurrentTutorialAsComplete::Execute(YieldInstructionProcessor&) {
    // Acts on whichever tutorial is running, and does nothing if there is none.
    _tutorialManager->MarkCurrentTutorialAsComplete();
    co_await NextFrame();
}

}  // namespace cr
