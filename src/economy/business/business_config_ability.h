#pragma once

#include "world/game_unit/game_unit.h"

namespace cr {

class BusinessConfig;

// Ties a general world unit to a business, so that it can be found by the business's config.
class BusinessConfigAbility : public Ability<GameUnit> {
    REFLECTED(BusinessConfigAbility, Ability<GameUnit>)

public:
    const cr::BusinessConfig* BusinessConfig = nullptr;
};

}  // namespace cr
