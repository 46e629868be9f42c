/*
 * Keeps an employed worker matched with a defence post. Changes in the worker's employment, in the
 * employer's free posts and in the held post all lead to a fresh decision, mostly through
 * UpdateState. A chosen post goes into the provider, from which the behaviour takes it, and is
 * reserved before the behaviour is switched on. Three disposables separate the lifetimes of these
 * subscriptions.
 */
#include "world/characters/interactables/behaviours/defence_behaviour_activator.h"

#include "world/characters/behaviours/character_roles.h"
#include "world/characters/interactables/behaviours/interact_behaviour.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"
#include "world/characters/interactables/providers/interactable_providers.h"
#include "world/characters/needs/need_places.h"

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
    // A first look covers a worker who already has an employer when the activator starts.
    UpdateState();
}

void DefenceBehaviourActivator::OnDisposed() {
    _disposable.Dispose();
    _filterDisposable.Dispose();
    _postDisposable.Dispose();
}

void DefenceBehaviourActivator::FollowEmployer() {
    // The old filter and its listener go before the new one is built, so a former employer's posts
    // no longer trigger updates.
    _filterDisposable.Dispose();
    _freeInteractables = NeedPlaces::FreePlacesOfEmployer(_interactableConfig, *_unit, _filterDisposable);
    if (_freeInteractables) {
        _freeInteractables->ChangedAction.AddListener(this, &DefenceBehaviourActivator::UpdateState)
            .AddTo(_filterDisposable);
    }
}

void DefenceBehaviourActivator::UpdateState() {
    if (NeedPlaces::EmployerOf(*_unit) && _workerInteractableProvider) {
        // A stored post is kept, even when its stand has ended, so further changes among the free
        // posts do not move the worker.
        if (_workerInteractableProvider->Interactable) {
            return;
        }
        if (_isWorking || (_freeInteractables && _freeInteractables->Count() > 0)) {
            if (!Ability().HasDeactivator(this) || _isWorking) {
                return;
            }
            // The flag and the provider's post are both set before the reservation. Taking the
            // post changes the free filter, which can call UpdateState again, and that nested call
            // then returns at the stored post instead of reserving a second one.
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
            // The reservation failed, so control falls through to the cleanup below, which empties
            // the provider and keeps the behaviour off.
            _isWorking = false;
        }
    }
    ClearPost();
    DeactivateAbility();
}

void DefenceBehaviourActivator::ClearPost() {
    _postDisposable.Dispose();
    if (!_workerInteractableProvider) {
        return;
    }
    // The pointer is copied before the provider is emptied, because the release below still needs
    // the post.
    Interactable* post = _workerInteractableProvider->Interactable.Get();
    _workerInteractableProvider->Interactable = nullptr;
    NeedPlaces::ReleaseUnused(post, *_unit, Behaviour());
    // A stand that has begun ends with the behaviour, and says so; one that never began has nothing to say.
    if (!Behaviour() || Behaviour()->Interactable() != post) {
        _isWorking = false;
    }
}

// While the provider still holds the post, UpdateState returns at once and the worker stays
// assigned. With an empty provider it may choose a new post.
void DefenceBehaviourActivator::OnInteractionEnded(Interactable&) {
    _isWorking = false;
    UpdateState();
}

void DefenceBehaviourActivator::OnPostAbilityRemoved(AbilityBase& ability) {
    // Other abilities come and go on the post, such as the occupied one; only the loss of the
    // active one ends the assignment.
    if (ability.Is<InteractableActiveAbility>()) {
        ClearPost();
        DeactivateAbility();
    }
}

// Employment is the one ability that matters here. Gaining it can lead to a post, and losing it
// makes UpdateState clear the post and switch the behaviour off.
void DefenceBehaviourActivator::OnWorkerAbilityChanged(AbilityBase& ability) {
    if (ability.Is<CharacterEmployedAbility>()) {
        FollowEmployer();
        UpdateState();
    }
}

}  // namespace cr
