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

// Fades the element in or out. Without waitComplete the fade goes on by itself, also when the processor stops.
class FadeUIElementInstruction : public SelectedUIElementInstruction {
    REFLECTED(FadeUIElementInstruction, SelectedUIElementInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;

protected:
    FadeUIElementInstruction(std::string name, bool show) : Base(std::move(name)), _show(show) {}

private:
    bool waitComplete = false;
    bool _show;
};

class ShowUIElementInstruction : public FadeUIElementInstruction {
    REFLECTED(ShowUIElementInstruction, FadeUIElementInstruction)

public:
    ShowUIElementInstruction() : Base("Show UI Element", true) {}
};

class HideUIElementInstruction : public FadeUIElementInstruction {
    REFLECTED(HideUIElementInstruction, FadeUIElementInstruction)

public:
    HideUIElementInstruction() : Base("Hide UI Element", false) {}
};

// Gives the element's input back or takes it away, and leaves its look.
class SetInteractableUIElementInstruction : public ProvidedUIElementInstruction {
    REFLECTED(SetInteractableUIElementInstruction, ProvidedUIElementInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;

protected:
    SetInteractableUIElementInstruction(std::string name, bool interactable)
        : Base(std::move(name)), _interactable(interactable) {}

private:
    bool _interactable;
};

class DisableUIElementInstruction : public SetInteractableUIElementInstruction {
    REFLECTED(DisableUIElementInstruction, SetInteractableUIElementInstruction)

public:
    DisableUIElementInstruction() : Base("Disable UI Element", false) {}
};

class EnableUIElementInstruction : public SetInteractableUIElementInstruction {
    REFLECTED(EnableUIElementInstruction, SetInteractableUIElementInstruction)

public:
    EnableUIElementInstruction() : Base("Enable UI Element", true) {}
};

// Shows or hides the element at once.
class ForceActiveUIElementInstruction : public ProvidedUIElementInstruction {
    REFLECTED(ForceActiveUIElementInstruction, ProvidedUIElementInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;

protected:
    ForceActiveUIElementInstruction(std::string name, bool show) : Base(std::move(name)), _show(show) {}

private:
    bool _show;
};

class ForceHideUIElementInstruction : public ForceActiveUIElementInstruction {
    REFLECTED(ForceHideUIElementInstruction, ForceActiveUIElementInstruction)

public:
    ForceHideUIElementInstruction() : Base("Force Hide UI Element", false) {}
};

class ForceShowUIElementInstruction : public ForceActiveUIElementInstruction {
    REFLECTED(ForceShowUIElementInstruction, ForceActiveUIElementInstruction)

public:
    ForceShowUIElementInstruction() : Base("Force Show UI Element", true) {}
};

}  // namespace cr
