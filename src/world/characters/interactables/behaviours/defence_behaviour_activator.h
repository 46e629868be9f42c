#pragma once

#include <memory>

#include "framework/filters/unit_filter.h"
#include "world/characters/interactables/behaviours/interact_behaviour_activator.h"

namespace cr {

class Character;
class DefenceInteractableProvider;
class InteractableConfig;

// Sends an employed worker to a defence post of its employer while one is usable: it reserves the first free post,
// hands it to the defence provider and switches the defence behaviour on. The worker keeps the post, even after its
// stand there has ended, until the business switches the post off or the worker loses its job.
class DefenceBehaviourActivator : public InteractBehaviourActivator {
    REFLECTED(DefenceBehaviourActivator, InteractBehaviourActivator)

private:
    void OnInitialized() override;
    void OnDisposed() override;
    void OnInteractionStarted(Interactable&) override {}
    void OnInteractionEnded(Interactable& interactable) override;

    void UpdateState();
    // Forgets the post, and lets it go when the behaviour never took it up.
    void ClearPost();
    void FollowEmployer();
    void OnWorkerAbilityChanged(AbilityBase& ability);
    void OnPostAbilityRemoved(AbilityBase& ability);

    const InteractableConfig* _interactableConfig = nullptr;
    Handle<Character> _unit;
    Handle<DefenceInteractableProvider> _workerInteractableProvider;
    std::shared_ptr<UnitFilter<Interactable>> _freeInteractables;
    bool _isWorking = false;                // defending: set before the reservation, which may call back
    CompositeDisposable _disposable;        // the worker's abilities
    CompositeDisposable _filterDisposable;  // the free posts of the employer
    CompositeDisposable _postDisposable;    // the held post's usable marker
};

}  // namespace cr
