#pragma once

#include "world/characters/behaviours/character_behaviour.h"
#include "world/characters/interactables/interactable.h"

namespace cr {

template <class T>
class Provider;

// Uses the place that its provider gives: becomes its user and runs its task. It never completes; its activator
// follows the three events. Leaving the behaviour aborts a use that has not completed and lets the place go.
class InteractBehaviour : public CharacterBehaviour {
    REFLECTED(InteractBehaviour, CharacterBehaviour)

public:
    DisposableAction<cr::Interactable&> InteractionStartedAction;
    DisposableAction<cr::Interactable&> InteractionCompletedAction;
    // Also when a resumed use finds neither its place nor another free one.
    DisposableAction<cr::Interactable&> InteractionAbortedAction;

    // The place of the present use; empty before the first and after the behaviour ends.
    cr::Interactable* Interactable() const { return _interactable.Get(); }

private:
    void OnInitialize() override {}
    void Activate() override;
    void Deactivate() override;

    // The provider's place is held by this character, reserved again, or swapped for a free one like it.
    cr::Interactable* HoldPlace(cr::Interactable& place);
    void OnCharacterDestroyed();
    void EndUse();

    Handle<Provider<cr::Interactable>> _interactableProvider;
    Handle<cr::Interactable> _interactable;
    bool _isComplete = false;
    CompositeDisposable _disposable;  // the listeners of one use
};

}  // namespace cr
