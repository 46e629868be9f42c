/*
 * Keeps one representation of the business current and applies it at the business's level. State
 * changes choose which one it is, level changes refresh it, and the ability's own activation shows
 * or hides it. OnStateChanged records its choice in _currentRepresentation, from which the other
 * handlers work.
 */
#include "economy/business/representation/business_representation_ability.h"

#include "economy/business/representation/business_representation.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"

namespace cr {

DESCRIBE(BusinessRepresentationAbility) {
    FIELD(_hiddenRepresentation).Named("hiddenRepresentation").Optional();
    FIELD(_constructionRepresentation).Named("constructionRepresentation");
    FIELD(_activeRepresentation).Named("activeRepresentation");
}

void BusinessRepresentationAbility::Initialize() {
    Base::Initialize();
    _businessStateMachine = GetAbility<BusinessStateMachine>();
    _businessUpgradeAbility = GetAbility<BusinessUpgradeAbility>();
    _businessStateMachine->OnStateChanged.AddListener(this, &BusinessRepresentationAbility::OnStateChanged);
    _businessUpgradeAbility->OnLevelChanged.AddListener(this, &BusinessRepresentationAbility::OnLevelChanged);
    // On a representation that was never activated, Deactivate only hides its own object: its
    // recorded patch is -1, so no patch is undone.
    for (const auto* representation : {&_hiddenRepresentation, &_constructionRepresentation, &_activeRepresentation}) {
        if (*representation) {
            (*representation)->Deactivate();
        }
    }
}

void BusinessRepresentationAbility::OnStateChanged() {
    // The old look is undone before the handle is replaced. Afterwards its patches could no longer
    // be reached from here, and undoing them later could overwrite what the new look has set.
    if (_currentRepresentation) {
        _currentRepresentation->Deactivate();
    }
    const StateAbility<Business>* state = _businessStateMachine->CurrentState();
    if (state->Is<BusinessHiddenState>()) {
        _currentRepresentation = _hiddenRepresentation;
    } else if (state->Is<BusinessConstructionState>()) {
        _currentRepresentation = _constructionRepresentation;
    } else if (state->Is<BusinessActiveState>()) {
        _currentRepresentation = _activeRepresentation;
    }
    // The level is read at this moment, so a new look starts with the patches of the current
    // level.
    if (IsActive() && _currentRepresentation) {
        _currentRepresentation->Activate(_businessUpgradeAbility->Level());
    }
}

void BusinessRepresentationAbility::OnLevelChanged() {
    const StateAbility<Business>* state = _businessStateMachine->CurrentState();
    // Other states do not follow a level change at once; they pick the level up when next
    // activated. No Deactivate is needed on a rise: from level 1 to 2, patches 0 and 1 are set
    // again and patch 2 is added.
    if (state && state->Is<BusinessActiveState>() && _currentRepresentation) {
        _currentRepresentation->Activate(_businessUpgradeAbility->Level());
    }
}

void BusinessRepresentationAbility::OnActivated() {
    Base::OnActivated();
    if (_currentRepresentation) {
        _currentRepresentation->Activate(_businessUpgradeAbility->Level());
    }
}

void BusinessRepresentationAbility::OnDeactivated() {
    // The handle is kept, so that OnActivated can show the same look again.
    if (_currentRepresentation) {
        _currentRepresentation->Deactivate();
    }
    Base::OnDeactivated();
}

}  // namespace cr
