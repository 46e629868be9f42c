/*
 * Describes the loadable fields of an ammunition step, with its weapon required, and the step
 * list.
 */
#include "economy/business/weapons/business_ammunition_config.h"

#include "world/characters/weapons/weapon.h"

namespace cr {

DESCRIBE(AmmunitionParametrs) {
    FIELD(Level);
    FIELD(WeaponConfig).Required();
    FIELD(Damage);
}

DESCRIBE(BusinessAmmunitionConfig) {
    FIELD(Parametrs);
}

}  // namespace cr
