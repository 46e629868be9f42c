#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace cr {

class StatConfig;
class StatsContainerAbility;

struct StatLevelModificator {
    RECORD(StatLevelModificator)

    const cr::StatConfig* StatConfig = nullptr;
    float StatModifier = 1;
};

struct LevelModifier {
    RECORD(LevelModifier)

    std::vector<StatLevelModificator> StatLevelModificators;
};

struct LevelPrice {
    RECORD(LevelPrice)

    int TokenPrice = 0;
    int HardPrice = 0;
};

// The factors by which each level raises a character's stats. The last row serves all later levels.
class UnitLevelsSetup : public Asset {
    REFLECTED(UnitLevelsSetup, Asset)

public:
    // Multiplies the base values, and raises no event.
    void CalculateStats(StatsContainerAbility& stats, int level) const;

private:
    std::vector<LevelModifier> _levelModifiers;
    std::vector<LevelPrice> _levelPrices;
};

}  // namespace cr
