#include "scripting/instructions/ui_element_instructions.h"

#include "engine/canvas/controls/button.h"
#include "engine/tween/transform_tweens.h"
#include "scripting/instructions/instruction_processor_extensions.h"
#include "ui/elements/ui_element.h"

namespace cr {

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

DESCRIBE(ShowUIElementInstruction) {
    FIELD(waitComplete);
}

Routine ShowUIElementInstruction::Execute(YieldInstructionProcessor& processor) {
    UIElement* element = Target(processor);
    if (!element) {
        co_return;
    }
    if (waitComplete) {
        co_await element->ShowRoutine();
    } else {
        processor.StartRoutine(element->ShowRoutine());
        co_await NextFrame();
    }
}

DESCRIBE(HideUIElementInstruction) {
    FIELD(waitComplete);
}

Routine HideUIElementInstruction::Execute(YieldInstructionProcessor& processor) {
    UIElement* element = Target(processor);
    if (!element) {
        co_return;
    }
    if (waitComplete) {
        co_await element->HideRoutine();
    } else {
        processor.StartRoutine(element->HideRoutine());
        co_await NextFrame();
    }
}

DESCRIBE(DisableUIElementInstruction) {}

Routine DisableUIElementInstruction::Execute(YieldInstructionProcessor&) {
    if (UIElement* element = Target()) {
        element->SetInteractable(false);
    }
    co_await NextFrame();
}

DESCRIBE(EnableUIElementInstruction) {}

Routine EnableUIElementInstruction::Execute(YieldInstructionProcessor&) {
    if (UIElement* element = Target()) {
        element->SetInteractable(true);
    }
    co_await NextFrame();
}

DESCRIBE(ForceHideUIElementInstruction) {}

Routine ForceHideUIElementInstruction::Execute(YieldInstructionProcessor&) {
    if (UIElement* element = Target()) {
        element->HideImmediate();
        co_await NextFrame();
    }
}

DESCRIBE(ForceShowUIElementInstruction) {}

Routine ForceShowUIElementInstruction::Execute(YieldInstructionProcessor&) {
    if (UIElement* element = Target()) {
        element->ShowImmediate();
        co_await NextFrame();
    }
}

}  // namespace cr
