#pragma once

#include "framework/activators/ability_activator.h"

namespace cr {

class Interactable;

// Holds its ability on exactly while its place is usable (has an InteractableActiveAbility).
class IsInteractableActiveActivator : public AbilityActivator {
    REFLECTED(IsInteractableActiveActivator, AbilityActivator)

private:
    void OnInitialize() override;
    void OnDispose() override { _disposable.Dispose(); }
    void OnAbilityChanged(AbilityBase& ability);
    void UpdateState();

    Handle<Interactable> _interactable;
    CompositeDisposable _disposable;
};

}  // namespace cr
