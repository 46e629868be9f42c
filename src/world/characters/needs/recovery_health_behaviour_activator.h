#pragma once

#include <memory>

#include "framework/filters/unit_filter.h"
#include "world/characters/interactables/behaviours/interact_behaviour_activator.h"

namespace cr {

class Business;
class BusinessConfig;
class BusinessUpgradeAbility;
class Character;
class InteractBehaviour;
class InteractableConfig;
class RecoveryHealthAbility;
class RecoveryInteractableProvider;
class WaitPatrolBehaviour;

// Sends a worker in recovery to hospital. It first ends the worker's work from outside; while the hospital is
// unbuilt or full the worker may walk its waiting patrol, and as soon as a bed is free it takes it and stops
// waiting. The bed's treatment ends the recovery, which switches the behaviour off.
class RecoveryHealthBehaviourActivator : public InteractBehaviourActivator {
    REFLECTED(RecoveryHealthBehaviourActivator, InteractBehaviourActivator)

private:
    void OnInitialized() override;
    void OnDisposed() override;
    void OnInteractionStarted(Interactable&) override {}
    void OnInteractionEnded(Interactable&) override { UpdateState(); }

    void UpdateState();
    // The first business of the hospital's config, looked up again while there is none. Its level is followed, so
    // that a patient who waits takes a bed as soon as the hospital is built.
    BusinessUpgradeAbility* Hospital();

    const InteractableConfig* _interactableConfig = nullptr;
    Handle<WaitPatrolBehaviour> _waitPatrolBehaviour;
    Handle<InteractBehaviour> _workInteractBehaviour;
    const BusinessConfig* _targetBusiness = nullptr;
    Handle<Character> _unit;
    Handle<RecoveryInteractableProvider> _recoveryInteractableProvider;
    Handle<RecoveryHealthAbility> _recoveryHealthAbility;
    std::shared_ptr<UnitFilter<Interactable>> _freeInteractables;
    std::shared_ptr<UnitFilter<cr::Business>> _businesses;
    Handle<BusinessUpgradeAbility> _hospitalBusinessUpgradeAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
