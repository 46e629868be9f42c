#pragma once

#include "framework/activators/ability_activator.h"

namespace cr {

class InteractBehaviour;
class Interactable;

// Switches one need's InteractBehaviour on when the need applies and a place is reserved for it, and hears when the
// behaviour's use of the place ends.
class InteractBehaviourActivator : public AbilityActivator {
    REFLECTED(InteractBehaviourActivator, AbilityActivator)

protected:
    virtual void OnInitialized() = 0;
    virtual void OnDisposed() = 0;
    virtual void OnInteractionStarted(Interactable& interactable) = 0;
    // Completed or aborted.
    virtual void OnInteractionEnded(Interactable& interactable) = 0;

    // Null when the target is another kind of ability.
    InteractBehaviour* Behaviour() const { return _interactBehaviour.Get(); }

private:
    void OnInitialize() final;
    void OnDispose() final;

    Handle<InteractBehaviour> _interactBehaviour;
    CompositeDisposable _disposable;
};

}  // namespace cr
