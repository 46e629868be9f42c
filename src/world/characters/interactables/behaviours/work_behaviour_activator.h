#pragma once

#include <memory>

#include "framework/filters/unit_filter.h"
#include "world/characters/interactables/behaviours/interact_behaviour_activator.h"

namespace cr {

class Character;
class IWalletManager;
class InteractableConfig;
class WorkerInteractableProvider;

// Sends an employed worker to work: while its employer can produce, it reserves a free work place of the employer
// for it, hands it to the work provider and switches the work behaviour on. It lets the place go again when the
// work ends before the worker ever got there.
class WorkBehaviourActivator : public InteractBehaviourActivator {
    REFLECTED(WorkBehaviourActivator, InteractBehaviourActivator)

private:
    void OnInitialized() override;
    void OnDisposed() override;
    void OnInteractionStarted(Interactable&) override {}
    void OnInteractionEnded(Interactable& interactable) override;

    void UpdateState();
    void SwitchOff();
    void FollowEmployer();
    void OnWorkerAbilityChanged(AbilityBase& ability);
    void OnPlaceAbilityRemoved(AbilityBase& ability);
    void ReleaseUnusedPlace();

    const InteractableConfig* _interactableConfig = nullptr;
    Injected<IWalletManager> _walletManager;
    Handle<Character> _unit;
    Handle<WorkerInteractableProvider> _workerInteractableProvider;
    std::shared_ptr<UnitFilter<Interactable>> _freeInteractables;
    bool _isWorking = false;
    CompositeDisposable _disposable;        // the worker's abilities and its destruction
    CompositeDisposable _walletDisposable;  // every change of the wallet
    CompositeDisposable _filterDisposable;  // the free places of the employer
    CompositeDisposable _placeDisposable;   // the held place's usable marker
};

}  // namespace cr
