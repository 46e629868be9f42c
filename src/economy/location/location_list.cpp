/*
 * Checks that the list has a location and that each one's Index equals its position.
 */
#include "economy/location/location_list.h"

#include "economy/location/location_config.h"
#include "engine/core/format.h"

namespace cr {

DESCRIBE(LocationList) {
    FIELD(LocationConfigs).Required();
}

void LocationList::Validate() const {
    // LocationManager starts a new game on the front entry and clamps a saved index to count - 1.
    Require(!LocationConfigs.empty(), "The city needs a location");
    for (size_t index = 0; index < LocationConfigs.size(); ++index) {
        Require(LocationConfigs[index]->Index == static_cast<int>(index),
                Format("The location {0} stands at {1} in the list, and its Index says {2}",
                       LocationConfigs[index]->AssetPath(), index, LocationConfigs[index]->Index));
    }
}

}  // namespace cr
