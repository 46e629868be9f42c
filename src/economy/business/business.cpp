/*
 * Makes the config a required field and builds the save key from the location's key and the
 * config's id.
 */
#include "economy/business/business.h"

#include "economy/business/config/business_config.h"
#include "economy/location/i_location_manager.h"

namespace cr {

DESCRIBE(Business) {
    FIELD(BusinessConfig).Required();
}

std::string Business::GetSaveKey() const {
    // A location key "Town" and an id "bakery" give "Town/Businesses/bakery". The config is used
    // unchecked.
    return _locationManager->SaveKey() + "/Businesses/" + BusinessConfig->Id.Value;
}

}  // namespace cr
