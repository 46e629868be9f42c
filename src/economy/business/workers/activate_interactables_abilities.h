#pragma once

#include "economy/business/business.h"

namespace cr {

class BusinessStateMachine;
class BusinessUpgradeAbility;
class ContainInteractablesAbility;
class Parameter;
class ParameterContainerAbility;
class ParameterTypeConfig;

// A business's places in use carry the usable marker: of each kind, the first ones in the business's order, as many
// as its level or a parameter gives.

// Uses as many places of each kind as the business's interact config gives for its level, while it is active.
class ActivateInteractablesForLevelAbility : public Ability<Business> {
    REFLECTED(ActivateInteractablesForLevelAbility, Ability<Business>)

public:
    // After each kind's places have been updated.
    DisposableAction<> OnAmountChangeAction;

protected:
    // The states in which the level's places are in use.
    virtual bool IsInUse() const;

    Handle<BusinessStateMachine> _businessStateMachine;

private:
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }
    void UpdateInteractablesActivation();

    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    Handle<ContainInteractablesAbility> _containInteractablesAbility;
    CompositeDisposable _disposable;
};

// The same, with the places in use during a construction too.
class ActivateInteractablesForLevelWithConstructionStateAbility : public ActivateInteractablesForLevelAbility {
    REFLECTED(ActivateInteractablesForLevelWithConstructionStateAbility, ActivateInteractablesForLevelAbility)

protected:
    bool IsInUse() const override;
};

// Uses as many places of each kind as a parameter's value gives, while the business is active. Once it has seen the
// business active at its start it follows the parameter alone.
class ActivateInteractablesForUpgradeAbility : public Ability<Business> {
    REFLECTED(ActivateInteractablesForUpgradeAbility, Ability<Business>)

public:
    DisposableAction<> OnAmountChanged;
    // The places in use of the last kind, as last counted.
    int PlacesAmount() const { return _placesAmount; }

private:
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }
    void UpdateInteractablesActivation();

    const ParameterTypeConfig* _placesParameterType = nullptr;
    Handle<BusinessStateMachine> _businessStateMachine;
    Handle<ContainInteractablesAbility> _containInteractablesAbility;
    Handle<ParameterContainerAbility> _parameterContainer;
    Handle<Parameter> _placesParameter;
    CompositeDisposable _disposable;
    int _placesAmount = 0;
};

}  // namespace cr
