#pragma once

#include <memory>

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class ActivateInteractablesForUpgradeAbility;
class Character;
class ContainInteractablesAbility;
class InteractableConfig;
class IRecoveryHealthManager;
class Label;
class Parameter;
class ParameterTypeConfig;

// The hospital panel of the business panel: its beds in use out of those it has, how many of the crew are
// recovering anywhere in the location, and how fast a bed heals. Its subscriptions go to the group that it is given.
class HospitalPanel : public Component {
    REFLECTED(HospitalPanel, Component)

public:
    void Initialize(Business& business, CompositeDisposable& group);

private:
    void RefreshPlaces();
    void RefreshRecovering();
    void RefreshSpeed();

    Handle<Label> _recoveryValueText;
    Handle<Label> _damagedValueText;
    Handle<Label> _placesValueText;
    const InteractableConfig* _recoveryHealthInteractableConfig = nullptr;
    const ParameterTypeConfig* _speedParameterTypeConfig = nullptr;
    Injected<IRecoveryHealthManager> _recoveryHealthManager;

    Handle<ActivateInteractablesForUpgradeAbility> _activateInteractables;
    Handle<ContainInteractablesAbility> _containInteractables;
    std::shared_ptr<UnitFilter<Character>> _recovering;
    Handle<Parameter> _speedParameter;
};

}  // namespace cr
