/*
 * Exposes the ability's config link to template data as a required field.
 */
#include "economy/business/business_config_ability.h"

#include "economy/business/config/business_config.h"

namespace cr {

DESCRIBE(BusinessConfigAbility) {
    FIELD(BusinessConfig).Required();
}

}  // namespace cr
