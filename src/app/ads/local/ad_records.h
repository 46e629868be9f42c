#pragma once

#include <string>

#include "engine/core/format.h"

namespace cr {

// Why the ad service could not load or show an ad.
struct AdError {
    int Code = 0;
    std::string Message;

    std::string ToString() const { return Format("{0} ({1})", Message, Code); }
};

// What the ad service grants for a watched ad. The game grants its own rewards and reads neither.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

}  // namespace cr
