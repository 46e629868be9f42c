#include "app/sheets/online_config_base.h"

#include "app/sheets/sheet_config.h"

namespace cr {

DESCRIBE(OnlineConfigBase) {
    FIELD(OnlineConfigSheet);
    FIELD(OnlineConfigId).Column("ID");
}

void OnlineConfigBase::OnLoaded() {
    ConfigBase::OnLoaded();
}

}  // namespace cr
