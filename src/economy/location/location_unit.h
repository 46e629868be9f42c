#pragma once

#include "framework/units/unit.h"

namespace cr {

class LocationConfig;

// Stands for the current location in its scene, and carries the abilities that concern all of it.
class LocationUnit : public Unit<LocationUnit> {
    REFLECTED(LocationUnit, Unit<LocationUnit>)

public:
    const LocationConfig* Config = nullptr;
};

}  // namespace cr
