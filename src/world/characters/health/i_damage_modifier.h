#pragma once

#include "world/characters/health/damage.h"

namespace cr {

// Changes a blow before it lands.
class IDamageModifier {
public:
    virtual ~IDamageModifier() = default;
    virtual Damage ModifyDamage(Damage damage) = 0;
};

}  // namespace cr
