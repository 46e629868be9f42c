#pragma once

#include <string>
#include <vector>

#include "app/configs/config_base.h"
#include "app/configs/unique_identifier.h"
#include "engine/core/handle.h"
#include "world/events/launch/interactive_event_config.h"
#include "world/events/rewards/currency_group.h"

namespace cr {

class SceneObject;
class Sprite;

// One kind of collectable: its model in the world and its icon.
class CollectableConfig : public ConfigBase {
    REFLECTED(CollectableConfig, ConfigBase)

public:
    UniqueIdentifier Id;
    Handle<SceneObject> Prefab;
    const Sprite* Icon = nullptr;
    // A text term.
    std::string Name;
    // The kind of the first collectables event.
    bool IsTutorial = false;
};

// Collectables hidden about the city, one kind per event, each paying currency sized from the current income.
class CollectablesInteractiveEventConfig : public InteractiveEventConfig {
    REFLECTED(CollectablesInteractiveEventConfig, InteractiveEventConfig)

public:
    std::vector<const CollectableConfig*> Collectables;
    std::vector<CurrencyGroup> MaxAvailableCurrencyGroups;
    std::vector<CurrencyGroup> RandomCurrencyGroups;
    int CollectablesCount = 0;
    // Seconds of game time to pick one up.
    float CollectTime = 0;
    float RewardMultiplier = 1;
    float CameraFocusZoom = -1;

    const cr::Type& Type() const override;
    void ConfigureFromRemote(const InteractiveEventOnlineData& data) override;
};

}  // namespace cr
