/*
 * Turns the level of the weapon parameter into a step of the ammunition part and hands that step's
 * weapon to the location's workers. Initialize finds the parameter and builds the worker filter;
 * activation and later level changes run UpdateWeapons, which picks the weapon first and then arms
 * everyone in the filter. _currentWeaponConfig links the two halves: FindWeapon writes it, while
 * AddWeapon and the icon methods read it. The icons are found by looking that weapon up in the
 * steps again, not from a stored index.
 */
#include "economy/business/weapons/business_ammunition_weapon_ability.h"

#include "economy/business/config/business_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/weapons/business_ammunition_config.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"
#include "world/characters/weapons/weapon.h"
#include "world/characters/weapons/weapon_ability.h"

namespace cr {

DESCRIBE(BusinessAmmunitionWeaponAbility) {
    FIELD(WeaponParameterType).Required();
}

void BusinessAmmunitionWeaponAbility::Initialize() {
    Base::Initialize();
    _upgradeAbility = GetAbility<BusinessUpgradeAbility>();
    _parameterContainer = GetAbility<ParameterContainerAbility>();
    _businessAmmunitionConfig = &Unit().BusinessConfig->GetPart<BusinessAmmunitionConfig>();
    if (_parameterContainer) {
        // TryGetParameter gives a bare pointer, so the container's list is searched for the same
        // object to get a shared_ptr that keeps the parameter alive here. Without a match
        // _weaponParameter stays null, and FindWeapon then works with level 0.
        const Parameter* found = _parameterContainer->TryGetParameter(WeaponParameterType);
        for (const std::shared_ptr<Parameter>& parameter : _parameterContainer->Parameters()) {
            if (parameter.get() == found) {
                _weaponParameter = parameter;
            }
        }
    }
    // Workers who come to the location later are armed too, whether the ability is on or not; before the business
    // is built they keep what they carry.
    _characters = NewFilter<Character>().With<CharacterWorkerAbility>().Build(_filterDisposable);
    _characters->AddedAction
        .AddListener(this,
                     [this](Character& worker) {
                         if (_upgradeAbility && _upgradeAbility->Level() > 0) {
                             AddWeapon(worker);
                         }
                     })
        .AddTo(_filterDisposable);
}

// Both the business's level and the weapon parameter are followed anew on every activation.
void BusinessAmmunitionWeaponAbility::OnActivated() {
    Base::OnActivated();
    // Runs before the subscriptions to catch up with level changes that happened while the ability
    // was off.
    UpdateWeapons();
    if (_upgradeAbility) {
        _upgradeAbility->OnLevelChanged.AddListener(this, &BusinessAmmunitionWeaponAbility::UpdateWeapons)
            .AddTo(_disposable);
    }
    if (_weaponParameter) {
        _weaponParameter->OnLevelChanged.AddListener(this, &BusinessAmmunitionWeaponAbility::UpdateWeapons)
            .AddTo(_disposable);
    }
}

int BusinessAmmunitionWeaponAbility::MaxLevelWeapon() {
    // Zero doubles as "not summed yet", so the sum is kept after the first call. Steps of 3, 2 and
    // 5 levels give 3 + 2 = 5, as the last step has no end.
    if (_maxLevelWeapon == 0 && _businessAmmunitionConfig) {
        const auto& steps = _businessAmmunitionConfig->Parametrs;
        for (size_t i = 0; i + 1 < steps.size(); ++i) {
            _maxLevelWeapon += steps[i].Level;
        }
    }
    return _maxLevelWeapon;
}

// Walks the running sum of step lengths. With lengths 3, 2 and 5, parameter levels 0 and 1 give
// step 0, levels 2 and 3 give step 1, and level 4 (counted as 5, which reaches MaxLevelWeapon)
// gives step 2. An empty list also returns 0, so callers must check for steps before indexing with
// the result.
int BusinessAmmunitionWeaponAbility::FindStep(int parameterLevel) {
    const auto& steps = _businessAmmunitionConfig->Parametrs;
    const int last = static_cast<int>(steps.size()) - 1;
    if (last <= 0) {
        return 0;
    }
    const int level = parameterLevel + 1;
    if (level >= MaxLevelWeapon()) {
        return last;
    }
    int sum = 0;
    for (int i = 0; i < last; ++i) {
        sum += steps[static_cast<size_t>(i)].Level;
        if (level < sum) {
            return i;
        }
    }
    return last;
}

void BusinessAmmunitionWeaponAbility::FindWeapon() {
    const auto& steps = _businessAmmunitionConfig->Parametrs;
    if (steps.empty()) {
        return;
    }
    const int step = FindStep(_weaponParameter ? _weaponParameter->Level() : 0);
    const WeaponConfig* weapon = steps[static_cast<size_t>(step)].WeaponConfig;
    if (weapon != _currentWeaponConfig) {
        _currentWeaponConfig = weapon;
        // Listeners already see the new weapon in CurrentWeaponConfig, but UpdateWeapons arms the
        // workers only after this returns.
        OnWeaponChanged.Invoke();
    }
}

void BusinessAmmunitionWeaponAbility::UpdateWeapons() {
    if (!_upgradeAbility || _upgradeAbility->Level() <= 0) {
        return;
    }
    FindWeapon();
    // The workers are copied out first, so that arming them cannot disturb a walk over the live
    // filter. Each handle is tested again because a worker may be gone by its turn.
    std::vector<Handle<Character>> workers;
    for (Character& worker : *_characters) {
        workers.emplace_back(worker);
    }
    for (const Handle<Character>& worker : workers) {
        if (worker) {
            AddWeapon(*worker);
        }
    }
}

void BusinessAmmunitionWeaponAbility::AddWeapon(Character& worker) {
    auto* weapon = worker.GetAbility<WeaponAbility>();
    // A worker who already carries the weapon is left alone, activator included, so repeated
    // updates do not set it again.
    if (!weapon || !_currentWeaponConfig || weapon->CurrentWeapon == _currentWeaponConfig) {
        return;
    }
    // The business withdraws as activator before the swap and returns after it, so its activation
    // applies to the new weapon.
    weapon->RemoveActivator(this);
    weapon->SetWeapon(_currentWeaponConfig);
    weapon->AddActivator(this);
}

int BusinessAmmunitionWeaponAbility::NumberCurrentIcon() const {
    const auto& steps = _businessAmmunitionConfig->Parametrs;
    if (steps.empty()) {
        return 0;
    }
    const size_t last = steps.size() - 1;
    // The last step is tested first, so a weapon that recurs there counts as the last: for weapons
    // A, B, A and a current A the result is 2, not 0. A weapon found in no step gives 0.
    if (steps[last].WeaponConfig == _currentWeaponConfig) {
        return static_cast<int>(last);
    }
    for (size_t i = 0; i < last; ++i) {
        if (steps[i].WeaponConfig == _currentWeaponConfig) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

const Sprite* BusinessAmmunitionWeaponAbility::IconOf(int step) const {
    const auto& steps = _businessAmmunitionConfig->Parametrs;
    if (step < 0 || static_cast<size_t>(step) >= steps.size() || !steps[static_cast<size_t>(step)].WeaponConfig) {
        return nullptr;
    }
    return steps[static_cast<size_t>(step)].WeaponConfig->Icon;
}

const Sprite* BusinessAmmunitionWeaponAbility::CurrentIcon() const {
    return IconOf(NumberCurrentIcon());
}

const Sprite* BusinessAmmunitionWeaponAbility::NextIcon() const {
    const int last = static_cast<int>(_businessAmmunitionConfig->Parametrs.size()) - 1;
    // On the last of three steps this is min(3, 2) = 2, so the icon stays. With no steps it is
    // min(1, -1) = -1, which IconOf answers with null.
    return IconOf(std::min(NumberCurrentIcon() + 1, last));
}

}  // namespace cr
