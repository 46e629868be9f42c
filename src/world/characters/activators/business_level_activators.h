#pragma once

#include <memory>

#include "economy/business/business.h"
#include "framework/activators/ability_activator.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class BusinessUpgradeAbility;

// Switches an ability on once a business of the location has reached a level. A business of that config that comes
// to the location later is followed from then on.
class BusinessLevelActivator : public AbilityActivator {
    REFLECTED(BusinessLevelActivator, AbilityActivator)

private:
    void OnInitialize() override;
    void OnDispose() override;
    void Follow(Business& business);
    void Decide();

    const BusinessConfig* _targetBusiness = nullptr;
    int _targetLevel = 0;
    std::shared_ptr<UnitFilter<Business>> _businesses;
    Handle<BusinessUpgradeAbility> _upgradeAbility;
    CompositeDisposable _disposable;
    CompositeDisposable _businessDisposable;  // the followed business's level
};

// Switches an ability on as soon as a business starts its upgrade away from a level, rather than when the new level
// is reached: on while its level is above the target, or it is upgrading from the target or above. Without such a
// business it decides nothing, and the ability stays off.
class BusinessUpgradeActivator : public AbilityActivator {
    REFLECTED(BusinessUpgradeActivator, AbilityActivator)

private:
    void OnInitialize() override;
    void OnDispose() override;
    void Follow(Business& business);
    void OnUpgradeStarted();
    void Switch(bool isOn);

    const BusinessConfig* _targetBusiness = nullptr;
    int _targetLevel = 0;
    std::shared_ptr<UnitFilter<Business>> _businesses;
    Handle<BusinessUpgradeAbility> _upgradeAbility;
    CompositeDisposable _disposable;
    CompositeDisposable _businessDisposable;
};

}  // namespace cr
