#pragma once

#include <memory>

#include "economy/business/business.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class BusinessAmmunitionConfig;
class BusinessUpgradeAbility;
class Character;
class Parameter;
class ParameterContainerAbility;
class ParameterTypeConfig;
class Sprite;
class WeaponConfig;

// Arms every worker of the location with the weapon that the business's weapon parameter has reached: each step
// of the ammunition part lasts for its number of levels, and the last one for good. A business that is not built
// arms nobody.
class BusinessAmmunitionWeaponAbility : public Ability<Business> {
    REFLECTED(BusinessAmmunitionWeaponAbility, Ability<Business>)

public:
    // When the weapon that workers get changes.
    DisposableAction<> OnWeaponChanged;

    const ParameterTypeConfig* WeaponParameterType = nullptr;

    // Null without a parameter of WeaponParameterType.
    Parameter* WeaponParameter() const { return _weaponParameter.get(); }
    // Null until the business has been built.
    const WeaponConfig* CurrentWeaponConfig() const { return _currentWeaponConfig; }

    // The levels that every step but the last lasts, together.
    int MaxLevelWeapon();
    // The step of the present weapon, and the icons of its weapon and of the next step's (the last's at the end).
    int NumberCurrentIcon() const;
    const Sprite* CurrentIcon() const;
    const Sprite* NextIcon() const;

    // The step for a level of the weapon parameter, counted from 0.
    int FindStep(int parameterLevel);

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }

    void FindWeapon();
    void UpdateWeapons();
    void AddWeapon(Character& worker);
    const Sprite* IconOf(int step) const;

    Handle<BusinessUpgradeAbility> _upgradeAbility;
    Handle<ParameterContainerAbility> _parameterContainer;
    const BusinessAmmunitionConfig* _businessAmmunitionConfig = nullptr;
    std::shared_ptr<UnitFilter<Character>> _characters;
    std::shared_ptr<Parameter> _weaponParameter;
    const WeaponConfig* _currentWeaponConfig = nullptr;
    int _maxLevelWeapon = 0;
    CompositeDisposable _filterDisposable;
    CompositeDisposable _disposable;
};

}  // namespace cr
