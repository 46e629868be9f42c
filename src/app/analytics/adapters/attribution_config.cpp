/*
 * Lists the attribution settings for reflection, each under its member's name.
 */
#include "app/analytics/adapters/attribution_config.h"

namespace cr {

DESCRIBE(AttributionConfig) {
    FIELD(DevKey);
    FIELD(AppID);
    FIELD(DesktopStoreAppID);
    FIELD(OtherStoreAppID);
    FIELD(IsDebug);
    FIELD(GetConversionData);
}

}  // namespace cr
