#pragma once

#include <optional>
#include <vector>

#include "engine/content/asset.h"

namespace cr {

class StatConfig;

struct LevelStepSetup {
    RECORD(LevelStepSetup)

    double SoftPrice = 0;
    int Knuckes = 0;
    int RespectPointsPrice = 0;
    int TokenPrice = 0;
    int Health = 0;
    int Power = 0;
};

// Health and power by level, from 0: read from the rows, or grown by a percentage for each level.
class LevelsConfig : public Asset {
    REFLECTED(LevelsConfig, Asset)

public:
    const StatConfig* HealthConfig = nullptr;
    const StatConfig* PowerConfig = nullptr;

    const std::vector<LevelStepSetup>& Levels() const { return _levelStepSetups; }
    // Empty for a level without a row, also when the values are grown.
    std::optional<LevelStepSetup> TryGetLevelStepSetup(int level) const;

private:
    float _startHealth = 3;
    float _startPower = 5;
    bool _useGrowPercent = false;
    float _healthGrowPercent = 3;
    float _powerGrowPercent = 5;
    std::vector<LevelStepSetup> _levelStepSetups;
};

}  // namespace cr
