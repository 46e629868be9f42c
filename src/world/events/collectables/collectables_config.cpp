/*
 * Binds the collectables settings to their serialized fields and lets remote data replace some of
 * them.
 */
#include "world/events/collectables/collectables_config.h"

#include "engine/canvas/graphics/sprite.h"
#include "world/events/collectables/collectables_execute_ability.h"

namespace cr {

DESCRIBE(CollectableConfig) {
    FIELD(Id).Required();
    FIELD(Prefab).Required();
    FIELD(Icon).Required();
    FIELD(Name);
    FIELD(IsTutorial);
}

DESCRIBE(CollectablesInteractiveEventConfig) {
    FIELD(Collectables);
    FIELD(MaxAvailableCurrencyGroups);
    FIELD(RandomCurrencyGroups);
    FIELD(CollectablesCount);
    FIELD(CollectTime);
    FIELD(RewardMultiplier);
    FIELD(CameraFocusZoom);
}

void CollectablesInteractiveEventConfig::ConfigureFromRemote(const InteractiveEventOnlineData& data) {
    // The base class takes its share first; then three numbers are overwritten, while the kinds,
    // currency groups and camera zoom keep their local values.
    InteractiveEventConfig::ConfigureFromRemote(data);
    CollectablesCount = data.CollectablesCount;
    CollectTime = data.CollectTime;
    RewardMultiplier = static_cast<float>(data.RewardMultiplier);
}

// Pairs this config with the ability that runs it.
const cr::Type& CollectablesInteractiveEventConfig::Type() const {
    return CollectablesInteractiveEventsExecuteAbility::StaticType();
}

}  // namespace cr
