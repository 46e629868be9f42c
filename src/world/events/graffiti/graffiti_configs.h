#pragma once

#include <vector>

#include "app/configs/config_base.h"
#include "app/configs/unique_identifier.h"
#include "world/events/launch/interactive_event_config.h"

namespace cr {

class Sprite;

// A rival gang's picture on a wall.
class EnemyGraffitiConfig : public ConfigBase {
    REFLECTED(EnemyGraffitiConfig, ConfigBase)

public:
    UniqueIdentifier Id;
    const Sprite* GraffitiSprite = nullptr;
};

// The player's picture that is sprayed over it: the outline to spray in, and the finished piece.
class PlayerGraffitiConfig : public ConfigBase {
    REFLECTED(PlayerGraffitiConfig, ConfigBase)

public:
    UniqueIdentifier Id;
    const Sprite* GraffitiOutlineSprite = nullptr;
    const Sprite* GraffitiMainSprite = nullptr;
};

// Rival graffiti on walls of the city, to be painted over.
class GraffitiInteractiveEventConfig : public InteractiveEventConfig {
    REFLECTED(GraffitiInteractiveEventConfig, InteractiveEventConfig)

public:
    // Handed out in order, again from the first when the walls outnumber them.
    std::vector<const EnemyGraffitiConfig*> EnemyGraffities;
    std::vector<const PlayerGraffitiConfig*> PlayerGraffities;
    const Sprite* QuestIcon = nullptr;
    int GraffitiCount = 0;
    int RewardMultiplier = 1;

    const cr::Type& Type() const override;
    void ConfigureFromRemote(const InteractiveEventOnlineData& data) override;
};

}  // namespace cr
