#include "world/characters/interactables/behaviours/defence_behaviour_activator.h"

#include "world/characters/behaviours/character_roles.h"
#include "world/characters/interactables/behaviours/employer_places.h"
#include "world/characters/interactables/behaviours/interact_behaviour.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"
#include "world/characters/interactables/providers/interactable_providers.h"

namespace cr {

DESCRIBE(DefenceBehaviourActivator) {
    FIELD(_interactableConfig).Required();
}

void DefenceBehaviourActivator::OnInitialized() {
    _unit = GetUnit<Character>();
    _workerInteractableProvider = _unit->GetAbility<DefenceInteractableProvider>();
    _unit->AbilityAdded.AddListener(this, &DefenceBehaviourActivator::OnWorkerAbilityChanged).AddTo(_disposable);
    _unit->AbilityRemoved.AddListener(this, &DefenceBehaviourActivator::OnWorkerAbilityChanged).AddTo(_disposable);
    FollowEmployer();
    UpdateState();
}

void DefenceBehaviourActivator::OnDisposed() {
    _disposable.Dispose();
    _filterDisposable.Dispose();
    _postDisposable.Dispose();
}

void DefenceBehaviourActivator::FollowEmployer() {
    _filterDisposable.Dispose();
    _freeInteractables = employer_places::FreePlaces(*_unit, _interactableConfig, _filterDisposable);
    if (_freeInteractables) {
        _freeInteractables->ChangedAction.AddListener(this, &DefenceBehaviourActivator::UpdateState)
            .AddTo(_filterDisposable);
    }
}

void DefenceBehaviourActivator::UpdateState() {
    if (employer_places::EmployerOf(*_unit) && _workerInteractableProvider) {
        if (_workerInteractableProvider->Interactable) {
            return;
        }
        if (_isWorking || (_freeInteractables && _freeInteractables->Count() > 0)) {
            if (!Ability().HasDeactivator(this) || _isWorking) {
                return;
            }
            _isWorking = true;
            _postDisposable.Dispose();
            Interactable& post = *_freeInteractables->begin();
            _workerInteractableProvider->Interactable = &post;
            post.AbilityRemoved.AddListener(this, &DefenceBehaviourActivator::OnPostAbilityRemoved)
                .AddTo(_postDisposable);
            if (InteractableExtensions::TryOccupyInteractable(post, *_unit)) {
                ActivateAbility();
                return;
            }
            _isWorking = false;
        }
    }
    ClearPost();
    DeactivateAbility();
}

// A post that was reserved for a stand that never began would stay held for good.
void DefenceBehaviourActivator::ClearPost() {
    _postDisposable.Dispose();
    if (!_workerInteractableProvider) {
        return;
    }
    Interactable* post = _workerInteractableProvider->Interactable.Get();
    _workerInteractableProvider->Interactable = nullptr;
    const InteractBehaviour* behaviour = Behaviour();
    if (!post || (behaviour && behaviour->Interactable() == post)) {
        return;
    }
    const auto* occupied = post->GetAbility<InteractableOccupiedAbility>();
    if (occupied && occupied->Character == _unit) {
        InteractableExtensions::ReleaseInteractable(*post);
    }
    _isWorking = false;
}

void DefenceBehaviourActivator::OnInteractionEnded(Interactable&) {
    _isWorking = false;
    UpdateState();
}

void DefenceBehaviourActivator::OnPostAbilityRemoved(AbilityBase& ability) {
    if (ability.Is<InteractableActiveAbility>()) {
        ClearPost();
        DeactivateAbility();
    }
}

void DefenceBehaviourActivator::OnWorkerAbilityChanged(AbilityBase& ability) {
    if (ability.Is<CharacterEmployedAbility>()) {
        FollowEmployer();
        UpdateState();
    }
}

}  // namespace cr
