/*
 * Builds an area's save prefix from its config's Id, so a changed Id loses touch with earlier
 * records.
 */
#include "world/areas/area.h"

#include "economy/location/i_location_manager.h"
#include "engine/core/format.h"
#include "world/areas/area_config.h"

namespace cr {

DESCRIBE(Area) {
    FIELD(AreaConfig).Required();
}

std::string Area::SaveCategory() const {
    return Format("{0}/Areas/Area.{1}", ILocationManager::SaveKey(), AreaConfig->Id);
}

}  // namespace cr
