#include "ui/root/ui_layer_config.h"

namespace cr {

DESCRIBE(UILayerConfig) {}

}  // namespace cr
