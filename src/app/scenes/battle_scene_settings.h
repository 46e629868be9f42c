#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cr {

// Where enemies appear in a location's scene.
class BattleSceneSettings : public Component {
    REFLECTED(BattleSceneSettings, Component)

public:
    const std::vector<Handle<Transform>>& EnemySpawnPoints() const { return _enemySpawnPoints; }

private:
    std::vector<Handle<Transform>> _enemySpawnPoints;
};

}  // namespace cr
