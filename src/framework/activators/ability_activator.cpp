/*
 * Construct holds the ability off before it calls OnConstruct, so a subclass may already let it on
 * there.
 */
#include "framework/activators/ability_activator.h"

namespace cr {

DESCRIBE(AbilityActivator) {
    FIELD(_abilityToActivate).Optional();
}

void AbilityActivator::Construct() {
    if (!_abilityToActivate) {
        _abilityToActivate = GetComponentInParent<AbilityBase>();
    }
    Require(_abilityToActivate, "There is no ability to activate");
    DeactivateAbility();
    OnConstruct();
}

}  // namespace cr
