/*
 * Describes four business states for reflection; none declares a field.
 */
#include "economy/business/states/business_states.h"

namespace cr {

DESCRIBE(BusinessHiddenState) {}
DESCRIBE(BusinessConstructionState) {}
DESCRIBE(BusinessActiveState) {}
DESCRIBE(BusinessLockedState) {}

}  // namespace cr
