#pragma once

#include <string>

#include "framework/units/unit.h"

namespace cr {

class AreaConfig;

// One district of the location, which the player takes from a rival gang stage by stage. Its abilities hold the
// status, the raids, the guards and the looks.
class Area : public Unit<Area> {
    REFLECTED(Area, Unit<Area>)

public:
    const cr::AreaConfig* AreaConfig = nullptr;

    // "Location/Areas/Area.<Id>": the prefix of the records of the area's abilities, wiped with the location's.
    std::string SaveCategory() const;
};

}  // namespace cr
