#pragma once

#include <string>
#include <vector>

#include "engine/types/reflection.h"

namespace cr {

// A squad for a scouting mission: heroes, a car and a booster, each by the instance id of its stack. An empty id
// means none.
struct ScoutingSquadData {
    RECORD(ScoutingSquadData)

    // In the order they were chosen.
    std::vector<std::string> Heroes;
    std::string Transport;
    std::string Booster;
};

}  // namespace cr
