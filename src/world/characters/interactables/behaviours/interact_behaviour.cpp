/*
 * Runs one use of a place from reservation to release. Activation asks the provider for a place,
 * makes sure this character holds it, listens to it and starts the interaction. The place's
 * completed and aborted events are passed on to the activator. Deactivation and the character's
 * destruction both finish through EndUse.
 */
#include "world/characters/interactables/behaviours/interact_behaviour.h"

#include "world/characters/interactables/interactable_config.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"
#include "world/characters/interactables/providers/interactable_providers.h"

namespace cr {

namespace {

const Business* BusinessOf(const Interactable& place) {
    const auto* link = place.GetAbility<InteractableBusinessAbility>();
    return link ? link->Business() : nullptr;
}

}  // namespace

DESCRIBE(InteractBehaviour) {
    FIELD(_interactableProvider);
}

void InteractBehaviour::Activate() {
    cr::Interactable* provided = nullptr;
    // With no place provided there is nothing to report on, so the behaviour stays idle and raises
    // no event.
    if (!_interactableProvider || !_interactableProvider->TryProvide(provided) || !provided) {
        return;
    }
    cr::Interactable* place = HoldPlace(*provided);
    if (!place) {
        // The abort event names the provided place, since no other was found, and tells the
        // activator that the use is over.
        InteractionAbortedAction.Invoke(*provided);
        return;
    }
    _isComplete = false;
    _interactable = place;
    // The listeners are attached before Interact, so that a use which ends at once is still heard.
    place->InteractionCompleted
        .AddListener(this,
                     [this](cr::Interactable& used) {
                         _isComplete = true;
                         InteractionCompletedAction.Invoke(used);
                     })
        .AddTo(_disposable);
    place->InteractionAborted
        .AddListener(this, [this](cr::Interactable& used) { InteractionAbortedAction.Invoke(used); })
        .AddTo(_disposable);
    place->SetUser(Unit());
    place->Interact();
    InteractionStartedAction.Invoke(*place);
    Unit().OnCharacterDestroy.AddListener(this, &InteractBehaviour::OnCharacterDestroyed).AddTo(_disposable);
}

// A worker who left its place for a while and comes back may have lost it to another.
cr::Interactable* InteractBehaviour::HoldPlace(cr::Interactable& place) {
    const auto* occupied = place.GetAbility<InteractableOccupiedAbility>();
    // The usual case: the activator has already reserved the place for this character, and no
    // second reservation is made.
    if (occupied && occupied->Character == &Unit()) {
        return &place;
    }
    // A substitute must be active, of the same type and of the same business. Two places without a
    // business also match each other.
    const auto isFreeLike = [&](cr::Interactable& other) {
        return InteractableExtensions::IsActive(other) && other.Type == place.Type &&
               BusinessOf(other) == BusinessOf(place);
    };
    if (isFreeLike(place) && InteractableExtensions::TryOccupyInteractable(place, Unit())) {
        return &place;
    }
    for (cr::Interactable& other : Lifetime::GetList<cr::Interactable>()) {
        if (isFreeLike(other) && InteractableExtensions::TryOccupyInteractable(other, Unit())) {
            // The provider is pointed at the substitute, so that it and the behaviour agree on the
            // place in use.
            if (auto* stored = _interactableProvider->As<StoredInteractableProvider>()) {
                stored->Interactable = &other;
            }
            return &other;
        }
    }
    return nullptr;
}

void InteractBehaviour::Deactivate() {
    EndUse();
}

// A destroyed worker's task must not go on earning for the place's next user.
void InteractBehaviour::OnCharacterDestroyed() {
    EndUse();
}

void InteractBehaviour::EndUse() {
    cr::Interactable* place = _interactable.Get();
    // The field is emptied first, so a second call, such as a deactivation after the character's
    // destruction, finds no place to abort or release again.
    _interactable = nullptr;
    if (place) {
        // A completed use is only released. An unfinished one is aborted while the listeners are
        // still attached, so the abort can reach the activator before they are dropped.
        if (!_isComplete) {
            place->AbortInteract();
        }
        InteractableExtensions::ReleaseInteractable(*place);
    }
    _disposable.Dispose();
}

}  // namespace cr
