#pragma once

#include "world/characters/interactables/interactable.h"

namespace cr {

class Business;

// The place can be used. Its business adds and removes it as its level and parameters change.
class InteractableActiveAbility : public Ability<Interactable> {
    REFLECTED(InteractableActiveAbility, Ability<Interactable>)
};

// Somebody holds the place. It comes and goes with TryOccupyInteractable and ReleaseInteractable, apart from the
// usable marker: a place switched off keeps its holder until the holder lets go.
class InteractableOccupiedAbility : public Ability<Interactable> {
    REFLECTED(InteractableOccupiedAbility, Ability<Interactable>)

public:
    Handle<cr::Character> Character;
};

// The business that the place stands in: the nearest one on its object or above.
class InteractableBusinessAbility : public Ability<Interactable> {
    REFLECTED(InteractableBusinessAbility, Ability<Interactable>)

public:
    // Null for a place outside any business.
    cr::Business* Business() const;

private:
    void Initialize() override { Business(); }

    mutable Handle<cr::Business> _business;
    mutable bool _isFound = false;
};

}  // namespace cr
