#pragma once

#include <memory>
#include <vector>

#include "engine/types/reflection.h"

namespace cr {

class CurrencyConfig;
class IReward;

// An ordered group of currencies, from which an event's reward takes one.
struct CurrencyGroup {
    RECORD(CurrencyGroup)

    std::vector<const CurrencyConfig*> CurrencyConfigs;
};

// Sizes event rewards from what the location's constructed businesses earn in one cycle.
class CurrencyRewardSizing {
public:
    // The last currency of the group, in group order, that some constructed business produces; null when none does.
    static const CurrencyConfig* GetMaxAvailableCurrency(const CurrencyGroup& group);
    // What one income cycle of every constructed producer of the currency yields together.
    static double GetProfit(const CurrencyConfig* currency);
    // One amount per group: the best produced currency of each "max" group, then a random currency of each "random"
    // group, each at its profit times the multiplier. A max group without a producer gives nothing; a random group
    // whose currency nobody produces gives an amount of 0.
    static std::vector<std::shared_ptr<IReward>> MakeRewards(const std::vector<CurrencyGroup>& maxAvailableGroups,
                                                             const std::vector<CurrencyGroup>& randomGroups,
                                                             double multiplier);
};

}  // namespace cr
