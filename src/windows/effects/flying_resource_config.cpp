/*
 * Registers the config's fields for loading and marks as required the two that the particles
 * manager needs to create an effect.
 */
#include "windows/effects/flying_resource_config.h"

#include "ui/root/ui_layer_config.h"
#include "windows/effects/reward_objects_animation.h"

namespace cr {

DESCRIBE(FlyingResourceConfig) {
    FIELD(Template).Required();
    FIELD(Layer).Required();
    FIELD(SpawnRadius);
    FIELD(AppearanceFlyDuration);
    FIELD(AppearanceScaleUpDuration);
    FIELD(AppearanceScaleDownDuration);
    FIELD(FlyDelay);
    FIELD(FlyDuration);
}

}  // namespace cr
