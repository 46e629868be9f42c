#pragma once

#include <vector>

#include "world/characters/interactables/interactable.h"

namespace cr {

class MaterialPropertyColorModifier;
class ParameterContainerAbility;
class PropertyModifierType;
class Renderer;

// Shows the place's models while it is active and hides them while it is not.
class InteractableViewAbility : public Ability<Interactable> {
    REFLECTED(InteractableViewAbility, Ability<Interactable>)

public:
    Handle<SceneObject> Root;
    std::vector<Handle<SceneObject>> Roots;

    // Those below Root that were active at construction, then those below each of Roots.
    const std::vector<Handle<cr::Renderer>>& Renderers() const { return _renderers; }

private:
    void Construct() override;
    void OnActivated() override { Show(true); }
    void OnDeactivated() override { Show(false); }
    void Show(bool shown) const;

    std::vector<Handle<cr::Renderer>> _renderers;
};

// Hides the place's view while it is itself off, which an IsInteractableActiveActivator ties to the usable marker.
class InteractableActivateViewAbility : public Ability<Interactable> {
    REFLECTED(InteractableActivateViewAbility, Ability<Interactable>)

private:
    void Construct() override { _view = GetAbility<InteractableViewAbility>(); }
    void OnActivated() override;
    void OnDeactivated() override;

    Handle<InteractableViewAbility> _view;
};

// The view of a place that changes with its business's upgrades.
class InteractableUpgradeViewAbility : public Ability<Interactable> {
    REFLECTED(InteractableUpgradeViewAbility, Ability<Interactable>)

private:
    void Construct() override { _view = GetAbility<InteractableViewAbility>(); }

    Handle<InteractableViewAbility> _view;
};

// Flashes the place's renderers whenever its business raises a parameter, through their colour modifiers of one
// material property: white over 0.2 s, back over 0.1 s.
class InteractableViewUpgradeAbility : public Ability<Interactable> {
    REFLECTED(InteractableViewUpgradeAbility, Ability<Interactable>)

private:
    void OnActivated() override;
    // A place that is switched off stops flashing, and a second activation does not listen twice.
    void OnDeactivated() override { StopFlashing(); }
    void Dispose() override { StopFlashing(); }
    void UpdateView();
    // The flash's way back, after which the renderer's own colour returns.
    void ResetColor(Handle<MaterialPropertyColorModifier> target);
    void StopFlashing();

    const PropertyModifierType* _propertyModifierType = nullptr;
    Handle<ParameterContainerAbility> _parameterContainer;
    Handle<InteractableViewAbility> _view;
    CompositeDisposable _disposable;
};

}  // namespace cr
