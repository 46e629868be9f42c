#pragma once

#include "economy/business/business.h"
#include "framework/units/state_machine_ability.h"

namespace cr {

// The first level's conditions are not all met: the player does not see the business yet.
class BusinessHiddenState : public StateAbility<Business> {
    REFLECTED(BusinessHiddenState, StateAbility<Business>)
};

// A build or a level-up is running.
class BusinessConstructionState : public StateAbility<Business> {
    REFLECTED(BusinessConstructionState, StateAbility<Business>)
};

// Available and not under construction: on level 0 it can be built, from level 1 on it works. Its activation is what
// finishes a construction.
class BusinessActiveState : public StateAbility<Business> {
    REFLECTED(BusinessActiveState, StateAbility<Business>)
};

// A state that a business may carry and that no rule enters.
class BusinessLockedState : public StateAbility<Business> {
    REFLECTED(BusinessLockedState, StateAbility<Business>)
};

}  // namespace cr
