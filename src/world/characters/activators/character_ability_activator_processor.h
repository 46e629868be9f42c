#pragma once

#include "framework/activators/activator.h"

namespace cr {

// The processor with which a generic activator component switches an ability of a character, as one deactivator
// among the ability's others.
class CharacterAbilityActivatorProcessor : public AbilityActivatorProcessor {
    REFLECTED(CharacterAbilityActivatorProcessor, AbilityActivatorProcessor)
};

}  // namespace cr
