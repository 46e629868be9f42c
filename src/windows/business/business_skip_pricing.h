#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace cr {

class BusinessLevelConfig;

// What skipping the rest of a construction costs, and how its countdown reads: shared by the skip window and the
// rows of the full construction queue.
namespace BusinessSkipPricing {

// The step's whole skip price shrunk to the time that is left, rounded up to a whole number. 0 when the step has no
// skip currency or no time is left: a negative price would credit the player.
double ProratedHardPrice(const BusinessLevelConfig& step, Duration remaining);

// "mm:ss", and the short form from an hour on, which "mm:ss" would cut to its minutes.
std::string RemainingTimeText(Duration remaining);

}  // namespace BusinessSkipPricing

}  // namespace cr
