#pragma once

#include "economy/business/business.h"

namespace cr {

class BusinessRepresentation;
class BusinessStateMachine;
class BusinessUpgradeAbility;

// Shows the look of the building that fits its state (plot, scaffold or building) with the patches of its level.
// A state change while the ability is off is recorded and shown when it comes on.
class BusinessRepresentationAbility : public Ability<Business>, public IActiveAbility {
    REFLECTED(BusinessRepresentationAbility, Ability<Business>)

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnStateChanged();
    void OnLevelChanged();

    Handle<BusinessRepresentation> _hiddenRepresentation;  // may be empty
    Handle<BusinessRepresentation> _constructionRepresentation;
    Handle<BusinessRepresentation> _activeRepresentation;
    Handle<BusinessStateMachine> _businessStateMachine;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    Handle<BusinessRepresentation> _currentRepresentation;
};

}  // namespace cr
