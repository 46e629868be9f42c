/*
 * Registers the asset's two fields, of which Layer must be given.
 */
#include "ui/buttons/click_layer_config.h"

#include "ui/buttons/click_effect_controller.h"
#include "ui/root/ui_layer_config.h"

namespace cr {

DESCRIBE(ClickLayerConfig) {
    FIELD(Layer).Required();
    FIELD(Prefab);
}

}  // namespace cr
