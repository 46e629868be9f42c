#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/configs/composite_config.h"
#include "app/configs/config_base.h"

namespace cr {

class CurrencyConfig;
class ICondition;
class IReward;

// A box of chances. Opening it draws at most one reward from each group: every entry whose condition holds (or that
// has none) adds its weight, in percent points, to a running sum, and the first whose sum reaches a roll of 0 to 99
// wins. Weights that sum to less than 100 let a group give nothing.
class LootBoxConfig : public ConfigBase {
    REFLECTED(LootBoxConfig, ConfigBase)

public:
    struct RewardInGroup {
        RECORD(RewardInGroup)

        // Absent: the entry always takes part.
        std::shared_ptr<ICondition> Condition;
        std::shared_ptr<IReward> Reward;
        double Probability = 0;
    };

    struct RewardByGroup {
        RECORD(RewardByGroup)

        std::vector<RewardInGroup> RewardsInGroup;
    };

    // How other content names the box.
    std::string LootboxID;
    // The key: the chest window offers another open while the wallet holds one.
    const cr::CurrencyConfig* CurrencyConfig = nullptr;
    // Its name, and the closed and open chest.
    CompositeConfig Parts;
    std::vector<RewardByGroup> RewardsByGroup;
};

}  // namespace cr
