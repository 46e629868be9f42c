/*
 * Exposes the list of possible losses to config data.
 */
#include "economy/business/damage/business_drop_resources_config.h"

namespace cr {

DESCRIBE(BusinessDropResourcesConfig) {
    FIELD(DropCurrencyList);
}

}  // namespace cr
