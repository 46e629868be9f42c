#pragma once

#include <vector>

#include "economy/business/config/business_config.h"

namespace cr {

class WeaponConfig;

// One step of a business's ammunition: the weapon that its workers carry for so many levels of the weapon parameter.
struct AmmunitionParametrs {
    RECORD(AmmunitionParametrs)

    int Level = 0;
    const cr::WeaponConfig* WeaponConfig = nullptr;
    // Kept with the step for balancing; the arming does not read it.
    double Damage = 0;
};

// The weapons that a business's weapon parameter opens, step by step; the last step lasts for good.
class BusinessAmmunitionConfig : public BusinessConfigPart {
    REFLECTED(BusinessAmmunitionConfig, BusinessConfigPart)

public:
    std::vector<AmmunitionParametrs> Parametrs;
};

}  // namespace cr
