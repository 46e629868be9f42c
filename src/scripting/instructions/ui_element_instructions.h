#pragma once

#include "engine/core/math.h"
#include "scripting/processor/base_yield_instruction.h"
#include "scripting/providers/object_providers.h"

// Steps that act on one piece of UI. A piece that is not found is no error: the step ends, and does nothing.
namespace cr {

class UIElement;

// Whether a step takes its target from its provider or from a processor variable.
enum class SelectTargetType { FromProvider = 0, FromVariable = 1 };

// The target of a step that may take it either way. A variable's object itself must be the element.
UIElement* SelectTarget(YieldInstructionProcessor& processor, SelectTargetType type, const UIElementProvider* provider,
                        const std::string& variable);

// A step with a target chosen either way.
class SelectedUIElementInstruction : public BaseYieldInstruction {
    REFLECTED(SelectedUIElementInstruction, BaseYieldInstruction)

public:
    void OnInjected() override { Inject(provider); }

protected:
    using Base::Base;
    UIElement* Target(YieldInstructionProcessor& processor) const {
        return SelectTarget(processor, selectTargetType, provider.get(), variable);
    }

    SelectTargetType selectTargetType = SelectTargetType::FromProvider;
    std::shared_ptr<UIElementProvider> provider;
    std::string variable;
};

// A step whose target comes from its provider alone.
class ProvidedUIElementInstruction : public BaseYieldInstruction {
    REFLECTED(ProvidedUIElementInstruction, BaseYieldInstruction)

public:
    void OnInjected() override { Inject(provider); }

protected:
    using Base::Base;
    UIElement* Target() const { return provider ? provider->TryProvide() : nullptr; }

    std::shared_ptr<UIElementProvider> provider;
};

// Runs the listeners of the element's button for the player, interactable or not.
class ButtonClickInstruction : public SelectedUIElementInstruction {
    REFLECTED(ButtonClickInstruction, SelectedUIElementInstruction)

public:
    ButtonClickInstruction() : Base("Button Click") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

// Ends at the first click of the element's button after the step started.
class WaitButtonClickInstruction : public SelectedUIElementInstruction {
    REFLECTED(WaitButtonClickInstruction, SelectedUIElementInstruction)

public:
    WaitButtonClickInstruction() : Base("Wait Button Click") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

class ChangeScaleUIElementInstruction : public SelectedUIElementInstruction {
    REFLECTED(ChangeScaleUIElementInstruction, SelectedUIElementInstruction)

public:
    ChangeScaleUIElementInstruction() : Base("Change Scale UI Element") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool waitComplete = false;
    Vec3 _changeVector{1, 1, 1};
    float _duration = 0.3f;
};

// A fade in. Without waitComplete it goes on by itself, also when the processor stops.
class ShowUIElementInstruction : public SelectedUIElementInstruction {
    REFLECTED(ShowUIElementInstruction, SelectedUIElementInstruction)

public:
    ShowUIElementInstruction() : Base("Show UI Element") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool waitComplete = false;
};

class HideUIElementInstruction : public SelectedUIElementInstruction {
    REFLECTED(HideUIElementInstruction, SelectedUIElementInstruction)

public:
    HideUIElementInstruction() : Base("Hide UI Element") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool waitComplete = false;
};

// Takes the element's input away, and leaves its look.
class DisableUIElementInstruction : public ProvidedUIElementInstruction {
    REFLECTED(DisableUIElementInstruction, ProvidedUIElementInstruction)

public:
    DisableUIElementInstruction() : Base("Disable UI Element") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

class EnableUIElementInstruction : public ProvidedUIElementInstruction {
    REFLECTED(EnableUIElementInstruction, ProvidedUIElementInstruction)

public:
    EnableUIElementInstruction() : Base("Enable UI Element") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

class ForceHideUIElementInstruction : public ProvidedUIElementInstruction {
    REFLECTED(ForceHideUIElementInstruction, ProvidedUIElementInstruction)

public:
    ForceHideUIElementInstruction() : Base("Force Hide UI Element") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

class ForceShowUIElementInstruction : public ProvidedUIElementInstruction {
    REFLECTED(ForceShowUIElementInstruction, ProvidedUIElementInstruction)

public:
    ForceShowUIElementInstruction() : Base("Force Show UI Element") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

}  // namespace cr
