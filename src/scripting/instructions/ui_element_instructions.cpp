/*
 * Finds a UI element and clicks, scales, fades, shows, hides or switches it. SelectTarget takes
 * the element from a script variable or from a provider. When there is none the steps do nothing,
 * though some still wait their frame. Where waitComplete is offered, the step either awaits the
 * animation or ends after a frame.
 */
#include "scripting/instructions/ui_element_instructions.h"

#include "engine/canvas/controls/button.h"
#include "engine/tween/transform_tweens.h"
#include "scripting/instructions/instruction_processor_extensions.h"
#include "ui/elements/ui_element.h"

namespace cr {

// Gives null for a missing variable, a scene object without a UIElement or a missing provider, so
// callers have to test the result.
UIElement* SelectTarget(YieldInstructionProcessor& processor, SelectTargetType type, const UIElementProvider* provider,
                        const std::string& variable) {
    switch (type) {
        case SelectTargetType::FromVariable: {
            SceneObject* object = processor.GetVariable<SceneObject>(variable);
            return object ? object->GetComponent<UIElement>() : nullptr;
        }
        case SelectTargetType::FromProvider:
            return provider ? provider->TryProvide() : nullptr;
    }
    return nullptr;
}

namespace {

Button* ButtonOf(const UIElement* element) {
    Button* button = element ? element->GetObject().GetComponent<Button>() : nullptr;
    // No element is accepted and returns null; an element without a button is not. The message
    // tests element again because it may be built even when the requirement holds.
    Require(!element || button, element ? element->ToString() + " has no button to press" : std::string());
    return button;
}

}  // namespace

DESCRIBE(SelectedUIElementInstruction) {
    FIELD(selectTargetType);
    FIELD(provider);
    FIELD(variable);
}

DESCRIBE(ProvidedUIElementInstruction) {
    FIELD(provider);
}

DESCRIBE(ButtonClickInstruction) {}

Routine ButtonClickInstruction::Execute(YieldInstructionProcessor& processor) {
    if (Button* button = ButtonOf(Target(processor))) {
        button->Clicked.Invoke();
    }
    // Waits a frame even if no button was found, unlike WaitButtonClickInstruction, which then
    // ends at once.
    co_await NextFrame();
}

DESCRIBE(WaitButtonClickInstruction) {}

Routine WaitButtonClickInstruction::Execute(YieldInstructionProcessor& processor) {
    if (Button* button = ButtonOf(Target(processor))) {
        co_await InstructionProcessorExtensions::WaitButtonClick(processor, *button);
    }
}

DESCRIBE(ChangeScaleUIElementInstruction) {
    FIELD(waitComplete);
    FIELD(_changeVector);
    FIELD(_duration);
}

Routine ChangeScaleUIElementInstruction::Execute(YieldInstructionProcessor& processor) {
    UIElement* element = Target(processor);
    if (!element) {
        co_return;
    }
    const Tween tween = TweenScale(element->GetTransform(), _changeVector, _duration);
    if (waitComplete) {
        co_await tween;
    } else {
        co_await NextFrame();
    }
}

DESCRIBE(FadeUIElementInstruction) {
    FIELD(waitComplete);
}

Routine FadeUIElementInstruction::Execute(YieldInstructionProcessor& processor) {
    UIElement* element = Target(processor);
    if (!element) {
        co_return;
    }
    if (waitComplete) {
        co_await (_show ? element->ShowRoutine() : element->HideRoutine());
    } else {
        // The routine goes to the processor to run, since the step does not await it.
        processor.StartRoutine(_show ? element->ShowRoutine() : element->HideRoutine());
        co_await NextFrame();
    }
}

DESCRIBE(ShowUIElementInstruction) {}
DESCRIBE(HideUIElementInstruction) {}

DESCRIBE(SetInteractableUIElementInstruction) {}

Routine SetInteractableUIElementInstruction::Execute(YieldInstructionProcessor&) {
    if (UIElement* element = Target()) {
        element->SetInteractable(_interactable);
    }
    co_await NextFrame();
}

DESCRIBE(DisableUIElementInstruction) {}
DESCRIBE(EnableUIElementInstruction) {}

DESCRIBE(ForceActiveUIElementInstruction) {}

Routine ForceActiveUIElementInstruction::Execute(YieldInstructionProcessor&) {
    if (UIElement* element = Target()) {
        if (_show) {
            element->ShowImmediate();
        } else {
            element->HideImmediate();
        }
        // Inside the test for the element, so a step without one ends at once, where
        // SetInteractableUIElementInstruction still waits a frame.
        co_await NextFrame();
    }
}

DESCRIBE(ForceHideUIElementInstruction) {}
DESCRIBE(ForceShowUIElementInstruction) {}

}  // namespace cr
