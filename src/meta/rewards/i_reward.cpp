/*
 * Cuts an amount down to an int: 2.9 gives 2, -2.9 gives -2.
 */
#include "meta/rewards/i_reward.h"

#include <cmath>
#include <limits>

namespace cr {

int RewardCount(double value) {
    // Casting NaN to int is undefined behaviour.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, lowest, highest)));
}

}  // namespace cr
