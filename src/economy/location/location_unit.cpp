/*
 * Binds the location unit's config to content as a required field.
 */
#include "economy/location/location_unit.h"

#include "economy/location/location_config.h"

namespace cr {

DESCRIBE(LocationUnit) {
    FIELD(Config).Required();
}

}  // namespace cr
