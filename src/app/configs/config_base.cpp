/*
 * Names a loaded config after its asset when its Guid is empty.
 */
#include "app/configs/config_base.h"

namespace cr {

DESCRIBE(ConfigBase) {
    FIELD(Guid);
}

void ConfigBase::OnLoaded() {
    if (Guid.Value.empty()) {
        Guid.Value = AssetName();
    }
}

}  // namespace cr
