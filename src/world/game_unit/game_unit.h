#pragma once

#include "framework/units/unit.h"

namespace cr {

// The unit for everything in the world that needs abilities and has no class of its own.
class GameUnit : public Unit<GameUnit> {
    REFLECTED(GameUnit, Unit<GameUnit>)
};

}  // namespace cr
