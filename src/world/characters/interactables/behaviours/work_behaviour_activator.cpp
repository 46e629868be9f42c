/*
 * Keeps a worker's work ability on or off by weighing three things: an employer, income that can
 * be produced, and a place to work at. Changes to the worker's abilities, the wallet and the
 * employer's free places lead to UpdateState, which leaves things as they are, reserves a place
 * and activates, or switches off. The filter of free places belongs to one employer, so
 * FollowEmployer has to rebuild it before UpdateState reads it.
 */
#include "world/characters/interactables/behaviours/work_behaviour_activator.h"

#include "economy/business/business.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/wallet/i_wallet_manager.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/interactables/behaviours/interact_behaviour.h"
#include "world/characters/interactables/interactable_config.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"
#include "world/characters/interactables/providers/interactable_providers.h"
#include "world/characters/needs/need_places.h"

namespace cr {

DESCRIBE(WorkBehaviourActivator) {
    FIELD(_interactableConfig).Required();
}

void WorkBehaviourActivator::OnInitialized() {
    _unit = GetUnit<Character>();
    _workerInteractableProvider = _unit->GetAbility<WorkerInteractableProvider>();
    _unit->AbilityAdded.AddListener(this, &WorkBehaviourActivator::OnWorkerAbilityChanged).AddTo(_disposable);
    _unit->AbilityRemoved.AddListener(this, &WorkBehaviourActivator::OnWorkerAbilityChanged).AddTo(_disposable);
    _unit->OnCharacterDestroy.AddListener(this, &WorkBehaviourActivator::ReleaseUnusedPlace).AddTo(_disposable);
    _walletManager->OnCurrencyChanged.AddListener(this, &WorkBehaviourActivator::UpdateState).AddTo(_walletDisposable);
    FollowEmployer();
    UpdateState();
}

void WorkBehaviourActivator::OnDisposed() {
    _disposable.Dispose();
    _walletDisposable.Dispose();
    _filterDisposable.Dispose();
    _placeDisposable.Dispose();
}

void WorkBehaviourActivator::FollowEmployer() {
    // The listener on the former employer's places goes first; otherwise they would still trigger
    // updates after a change of job.
    _filterDisposable.Dispose();
    _freeInteractables = NeedPlaces::FreePlacesOfEmployer(_interactableConfig, *_unit, _filterDisposable);
    if (!_freeInteractables) {
        return;
    }
    _freeInteractables->ChangedAction.AddListener(this, &WorkBehaviourActivator::UpdateState).AddTo(_filterDisposable);
}

void WorkBehaviourActivator::UpdateState() {
    Business* employer = NeedPlaces::EmployerOf(*_unit);
    const auto* income = employer ? employer->GetAbility<BusinessIncomeAbility>() : nullptr;
    // Work under way counts as having a place: with _isWorking true and no free place left,
    // hasPlace is still true.
    const bool hasPlace = _isWorking || (_freeInteractables && _freeInteractables->Count() > 0);
    const bool applies = employer && hasPlace && (!income || income->CanProduce());
    const bool isOn = !Ability().HasDeactivator(this);
    if (applies && (isOn || _isWorking)) {
        return;
    }
    // _isWorking is false from here on, since the check above returned otherwise. So hasPlace came
    // from a count above zero, and taking the first element below is valid.
    if (applies && _workerInteractableProvider) {
        // Set before the place is occupied: if occupying changes the filter and so calls
        // UpdateState again, the nested call returns early instead of reserving a second place.
        _isWorking = true;
        _placeDisposable.Dispose();
        Interactable& place = *_freeInteractables->begin();
        _workerInteractableProvider->Interactable = &place;
        place.AbilityRemoved.AddListener(this, &WorkBehaviourActivator::OnPlaceAbilityRemoved).AddTo(_placeDisposable);
        if (InteractableExtensions::TryOccupyInteractable(place, *_unit)) {
            ActivateAbility();
            return;
        }
        _isWorking = false;
    }
    SwitchOff();
}

void WorkBehaviourActivator::SwitchOff() {
    DeactivateAbility();
    ReleaseUnusedPlace();
}

// A place that was reserved for work that never began would stay held for good.
void WorkBehaviourActivator::ReleaseUnusedPlace() {
    Interactable* place = _workerInteractableProvider ? _workerInteractableProvider->Interactable.Get() : nullptr;
    const InteractBehaviour* behaviour = Behaviour();
    // A place that the behaviour has already taken up is not released here, and _isWorking stays
    // set until OnInteractionEnded clears it.
    if (!place || (behaviour && behaviour->Interactable() == place)) {
        return;
    }
    NeedPlaces::ReleaseUnused(place, *_unit, behaviour);
    _isWorking = false;
}

void WorkBehaviourActivator::OnInteractionEnded(Interactable&) {
    // Cleared first, so that UpdateState looks for a free place again instead of counting the one
    // just used.
    _isWorking = false;
    UpdateState();
}

void WorkBehaviourActivator::OnPlaceAbilityRemoved(AbilityBase& ability) {
    // Losing the usable marker ends the work directly, whatever the employer or the income say.
    if (ability.Is<InteractableActiveAbility>()) {
        SwitchOff();
    }
}

void WorkBehaviourActivator::OnWorkerAbilityChanged(AbilityBase& ability) {
    if (ability.Is<CharacterEmployedAbility>()) {
        FollowEmployer();
        UpdateState();
    }
}

}  // namespace cr
