#pragma once

#include "economy/business/business.h"

namespace cr {

class BusinessConfig;
class BusinessStateMachine;
class BusinessUpgradeAbility;
class ITimeManager;

// Watches the end of a construction while the business's state holds it on, and says so every frame once it is over.
class BusinessConstructionAbility : public Ability<Business>, public IActiveAbility, public IPassiveAbility {
    REFLECTED(BusinessConstructionAbility, Ability<Business>)

public:
    DisposableAction<const cr::BusinessConfig*> OnConstructed;

    void PassiveAct() override;

private:
    void Initialize() override;

    Handle<BusinessStateMachine> _businessStateMachine;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    Injected<ITimeManager> _timeManager;
};

}  // namespace cr
