/*
 * Answers what a level costs and what health and power it gives. The prices come from the level's
 * row, while health and power may be computed instead.
 */
#include "world/characters/stats/levels_config.h"

#include "world/characters/stats/stat_element.h"

namespace cr {
namespace {

// Growth compounds and is rounded up only at the end: 3 at 3 percent over two levels is 3.1827,
// hence 4.
int Grown(float value, float percent, int levels) {
    for (int i = 0; i < levels; ++i) {
        value += value * percent / 100;
    }
    return CeilToInt(value);
}

}  // namespace

DESCRIBE(LevelStepSetup) {
    FIELD(SoftPrice);
    FIELD(Knuckes);
    FIELD(RespectPointsPrice);
    FIELD(TokenPrice);
    FIELD(Health);
    FIELD(Power);
}

DESCRIBE(LevelsConfig) {
    FIELD(HealthConfig);
    FIELD(PowerConfig);
    FIELD(_startHealth);
    FIELD(_startPower);
    FIELD(_useGrowPercent);
    FIELD(_healthGrowPercent);
    FIELD(_powerGrowPercent);
    FIELD(_levelStepSetups);
}

std::optional<LevelStepSetup> LevelsConfig::TryGetLevelStepSetup(int level) const {
    if (level < 0 || level >= std::ssize(_levelStepSetups)) {
        return std::nullopt;
    }
    // A copy, so the grown values never reach the asset's rows.
    LevelStepSetup setup = _levelStepSetups[level];
    if (_useGrowPercent) {
        setup.Health = Grown(_startHealth, _healthGrowPercent, level);
        setup.Power = Grown(_startPower, _powerGrowPercent, level);
    }
    return setup;
}

}  // namespace cr
