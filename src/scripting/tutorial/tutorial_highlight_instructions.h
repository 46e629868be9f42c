#pragma once

#include "engine/services/injected.h"
#include "scripting/instructions/ui_element_instructions.h"

namespace cr {

class ITutorialManager;
class IUIManager;

// Frames a piece of UI with the tutorial's highlight, which lifts it above the rest. Ends a frame later.
class ShowTutorialHighlightInstruction : public SelectedUIElementInstruction {
    REFLECTED(ShowTutorialHighlightInstruction, SelectedUIElementInstruction)

public:
    ShowTutorialHighlightInstruction() : Base("Show Tutorial Highlight") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool overrideScale = false;
    float scale = 0;
    Injected<IUIManager> _uiManager;
};

// Releases the framed piece and fades the highlight out.
class HideTutorialHighlightInstruction : public BaseYieldInstruction {
    REFLECTED(HideTutorialHighlightInstruction, BaseYieldInstruction)

public:
    HideTutorialHighlightInstruction() : Base("Hide Tutorial Highlight") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Injected<IUIManager> _uiManager;
};

// Marks a world object with the tutorial's marker.
class ShowTutorialWorldHighlightInstruction : public BaseYieldInstruction {
    REFLECTED(ShowTutorialWorldHighlightInstruction, BaseYieldInstruction)

public:
    ShowTutorialWorldHighlightInstruction() : Base("Show Tutorial World Highlight") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override { Inject(provider); }

private:
    std::shared_ptr<SceneObjectProvider> provider;
    Vec2 size{0};
    Vec2 delta{0};
    Injected<IUIManager> _uiManager;
};

// Fades the marker out; it keeps following its object.
class HideTutorialWorldHighlightInstruction : public BaseYieldInstruction {
    REFLECTED(HideTutorialWorldHighlightInstruction, BaseYieldInstruction)

public:
    HideTutorialWorldHighlightInstruction() : Base("Hide Tutorial World Highlight") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Injected<IUIManager> _uiManager;
};

// The running tutorial counts as complete from here on, also after a restart, and goes on with its steps.
class MarkCurrentTutorialAsComplete : public BaseYieldInstruction {
    REFLECTED(MarkCurrentTutorialAsComplete, BaseYieldInstruction)

public:
    MarkCurrentTutorialAsComplete() : Base("Mark Current Tutorial As Complete") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Injected<ITutorialManager> _tutorialManager;
};

}  // namespace cr
