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
    FIELD(QuestTitle).Column("QuestTitle");
    FIELD(CollectablesCount).Column("CollectablesCount");
    FIELD(CollectTime).Column("CollectablesCollectTime");
    FIELD(RewardMultiplier).Column("RewardMultiplier");
    FIELD(CameraFocusZoom);
}

const cr::Type& CollectablesInteractiveEventConfig::Type() const {
    return CollectablesInteractiveEventsExecuteAbility::StaticType();
}

}  // namespace cr
