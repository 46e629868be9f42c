/*
 * Feeds several events into one decision, UpdateState: recovery changes, free beds, hospitals
 * appearing, the hospital's level and the end of an interaction. Out of recovery it switches the
 * behaviour off and gives back an unused bed. In recovery it stops the work, then either lets the
 * worker patrol or reserves a bed and switches the behaviour on. The bed stored in the provider
 * marks that a place has been chosen, and UpdateState clears it only once recovery is over.
 */
#include "world/characters/needs/recovery_health_behaviour_activator.h"

#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "world/characters/behaviours/patrol_behaviour.h"
#include "world/characters/interactables/behaviours/interact_behaviour.h"
#include "world/characters/interactables/interactable_config.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/providers/interactable_providers.h"
#include "world/characters/needs/need_places.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {

DESCRIBE(RecoveryHealthBehaviourActivator) {
    FIELD(_interactableConfig).Required();
    FIELD(_waitPatrolBehaviour);
    FIELD(_workInteractBehaviour).Optional();
    FIELD(_targetBusiness);
}

void RecoveryHealthBehaviourActivator::OnInitialized() {
    // Without a target business the object is destroyed before any filter or subscription exists.
    if (!_targetBusiness) {
        DestroyObjectOf(this);
        return;
    }
    _businesses = NewFilter<cr::Business>()
                      .With<BusinessUpgradeAbility>()
                      .WithAdditionalRule([config = _targetBusiness](cr::Business& business) {
                          return business.BusinessConfig == config;
                      })
                      .Build(_disposable);
    _businesses->ChangedAction.AddListener(this, &RecoveryHealthBehaviourActivator::UpdateState).AddTo(_disposable);
    _unit = GetUnit<Character>();
    _recoveryInteractableProvider = _unit->GetAbility<RecoveryInteractableProvider>();
    _recoveryHealthAbility = _unit->GetAbility<RecoveryHealthAbility>();
    Require(_recoveryInteractableProvider.Get() != nullptr, "A patient needs a RecoveryInteractableProvider");
    if (_recoveryHealthAbility) {
        _recoveryHealthAbility->OnStateChanged.AddListener(this, &RecoveryHealthBehaviourActivator::UpdateState)
            .AddTo(_disposable);
    }
    _unit->OnCharacterDestroy
        .AddListener(this,
                     [this] {
                         // The behaviour is switched off first, so that ReleaseUnused then sees
                         // whether a use is still running and frees the bed only if none is.
                         DeactivateAbility();
                         NeedPlaces::ReleaseUnused(_recoveryInteractableProvider->Interactable.Get(), *_unit,
                                                   Behaviour());
                     })
        .AddTo(_disposable);
    _freeInteractables = NeedPlaces::FreePlaces(_interactableConfig, _disposable);
    _freeInteractables->ChangedAction.AddListener(this, &RecoveryHealthBehaviourActivator::UpdateState)
        .AddTo(_disposable);
    UpdateState();
}

void RecoveryHealthBehaviourActivator::OnDisposed() {
    _disposable.Dispose();
}

BusinessUpgradeAbility* RecoveryHealthBehaviourActivator::Hospital() {
    // The level subscription is made only when the handle is filled, so repeated calls add no
    // second listener for the same hospital.
    if (!_hospitalBusinessUpgradeAbility && _businesses && _businesses->Count() > 0) {
        _hospitalBusinessUpgradeAbility = (*_businesses->begin()).GetAbility<BusinessUpgradeAbility>();
        _hospitalBusinessUpgradeAbility->OnLevelChanged
            .AddListener(this, &RecoveryHealthBehaviourActivator::UpdateState)
            .AddTo(_disposable);
    }
    return _hospitalBusinessUpgradeAbility.Get();
}

void RecoveryHealthBehaviourActivator::UpdateState() {
    StoredInteractableProvider& provider = *_recoveryInteractableProvider;
    if (!_recoveryHealthAbility || !_recoveryHealthAbility->IsRecoveryHealth()) {
        DeactivateAbility();
        // The bed is released while the provider still names it; clearing the provider afterwards
        // lets the next recovery choose a bed instead of stopping at the check below.
        NeedPlaces::ReleaseUnused(provider.Interactable.Get(), *_unit, Behaviour());
        provider.Interactable = nullptr;
        return;
    }
    if (provider.Interactable) {
        return;
    }
    if (_workInteractBehaviour) {
        _workInteractBehaviour->DeactivateBehaviour();
    }
    const BusinessUpgradeAbility* hospital = Hospital();
    Interactable* bed = NeedPlaces::First(*_freeInteractables);
    // A hospital at level 0 counts as unbuilt, so the patient waits even with a bed free. At level
    // 1 with a free bed the code goes on to reserve it.
    if (!hospital || hospital->Level() <= 0 || !bed) {
        if (_waitPatrolBehaviour) {
            _waitPatrolBehaviour->RemoveDeactivator(this);
        }
        return;
    }
    if (_waitPatrolBehaviour) {
        _waitPatrolBehaviour->AddDeactivator(this);
    }
    // If this activator no longer holds the ability off, it has already switched it on, so no
    // second bed is taken.
    if (!Ability().HasDeactivator(this)) {
        return;
    }
    // The bed is the provider's before the reservation, whose filter changes come back here at once.
    provider.Interactable = bed;
    InteractableExtensions::TryOccupyInteractable(*bed, *_unit);
    ActivateAbility();
}

}  // namespace cr
