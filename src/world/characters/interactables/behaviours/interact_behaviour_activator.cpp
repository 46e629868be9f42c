/*
 * Connects an activator to the InteractBehaviour it controls and forwards the behaviour's events
 * to the subclass hooks. Completion and abortion share one hook, so a subclass cannot tell them
 * apart from the call.
 */
#include "world/characters/interactables/behaviours/interact_behaviour_activator.h"

#include "world/characters/interactables/behaviours/interact_behaviour.h"

namespace cr {

DESCRIBE(InteractBehaviourActivator) {}

void InteractBehaviourActivator::OnInitialize() {
    _interactBehaviour = Ability().As<InteractBehaviour>();
    if (_interactBehaviour) {
        _interactBehaviour->InteractionStartedAction
            .AddListener(this, [this](Interactable& place) { OnInteractionStarted(place); })
            .AddTo(_disposable);
        const auto ended = [this](Interactable& place) { OnInteractionEnded(place); };
        _interactBehaviour->InteractionCompletedAction.AddListener(this, ended).AddTo(_disposable);
        _interactBehaviour->InteractionAbortedAction.AddListener(this, ended).AddTo(_disposable);
    }
    // The subclass starts last, when Behaviour() is set and an interaction it triggers at once is
    // already heard.
    OnInitialized();
}

void InteractBehaviourActivator::OnDispose() {
    // The behaviour's events are cut off first, so the subclass cleans up without being called
    // back by them.
    _disposable.Dispose();
    OnDisposed();
}

}  // namespace cr
