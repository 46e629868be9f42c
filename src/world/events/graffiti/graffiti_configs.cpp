/*
 * Registers the reflected fields of the three graffiti configs and lets remote data replace two of
 * the event's numbers. Type ties the event's config to the ability class that runs it.
 */
#include "world/events/graffiti/graffiti_configs.h"

#include "engine/canvas/graphics/sprite.h"
#include "world/events/graffiti/graffiti_execute_ability.h"

namespace cr {

DESCRIBE(EnemyGraffitiConfig) {
    FIELD(Id).Required();
    FIELD(GraffitiSprite).Required();
}

DESCRIBE(PlayerGraffitiConfig) {
    FIELD(Id).Required();
    FIELD(GraffitiOutlineSprite).Required();
    FIELD(GraffitiMainSprite).Required();
}

DESCRIBE(GraffitiInteractiveEventConfig) {
    FIELD(EnemyGraffities);
    FIELD(PlayerGraffities);
    FIELD(QuestIcon);
    FIELD(GraffitiCount);
    FIELD(RewardMultiplier);
}

void GraffitiInteractiveEventConfig::ConfigureFromRemote(const InteractiveEventOnlineData& data) {
    // The base applies its part first. Both assignments below are unconditional, so a zero in the
    // data replaces the configured number too.
    InteractiveEventConfig::ConfigureFromRemote(data);
    GraffitiCount = data.GraffitiCount;
    RewardMultiplier = data.RewardMultiplier;
}

const cr::Type& GraffitiInteractiveEventConfig::Type() const {
    return GraffitiInteractiveEventsExecuteAbility::StaticType();
}

}  // namespace cr
