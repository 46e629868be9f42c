#pragma once

#include <vector>

#include "economy/business/business.h"

namespace cr {

class BusinessUpgradeAbility;
class Character;
class IUnitManager;
class WeaponConfig;

// A weapon that a business opens from one of its levels on.
struct WeaponLevels {
    RECORD(WeaponLevels)

    int levelToOpen = 0;
    const cr::WeaponConfig* weaponConfig = nullptr;
};

// Hands the best weapon that the business's level has opened to a random share of the location's workers, on every
// level change, and to each newcomer with a chance of one in the number of workers.
class BusinessWeaponAbility : public Ability<Business> {
    REFLECTED(BusinessWeaponAbility, Ability<Business>)

public:
    // The last weapon open at the business's level; null when none is, or the business is not built.
    const WeaponConfig* OpenWeapon() const;

private:
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }

    void UpdateWeapons();
    void OnCharacterInitialized(Character& character);
    std::vector<Character*> Workers() const;

    std::vector<WeaponLevels> _weaponLevels;  // by ascending levelToOpen
    Injected<IUnitManager> _unitManager;
    Handle<BusinessUpgradeAbility> _upgradeAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
