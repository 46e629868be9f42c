/*
 * Raises a character's base stats by multiplying them by one row of factors for each level gained.
 */
#include "world/characters/stats/unit_levels_setup.h"

#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(StatLevelModificator) {
    FIELD(StatConfig).Required();
    FIELD(StatModifier);
}

DESCRIBE(LevelModifier) {
    FIELD(StatLevelModificators);
}

DESCRIBE(LevelPrice) {
    FIELD(TokenPrice);
    FIELD(HardPrice);
}

DESCRIBE(UnitLevelsSetup) {
    FIELD(_levelModifiers);
    FIELD(_levelPrices);
}

void UnitLevelsSetup::CalculateStats(StatsContainerAbility& stats, int level) const {
    // Level 0 changes nothing. With two rows of 1.1 and 1.2, level 3 takes 10 to 11, 13.2 and
    // 15.84. The test for no rows keeps size() - 1 from wrapping around.
    for (int step = 0; step < level && !_levelModifiers.empty(); ++step) {
        const LevelModifier& row = _levelModifiers[std::min<size_t>(step, _levelModifiers.size() - 1)];
        for (const StatLevelModificator& factor : row.StatLevelModificators) {
            if (StatElement* element = stats.GetStatByConfig(factor.StatConfig)) {
                element->Stat.BaseValue *= factor.StatModifier;
            }
        }
    }
}

}  // namespace cr
