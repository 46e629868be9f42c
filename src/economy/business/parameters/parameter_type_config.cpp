/*
 * Describes a parameter kind and rejects one whose Id is empty.
 */
#include "economy/business/parameters/parameter_type_config.h"

namespace cr {

DESCRIBE(ParameterTypeConfig) {
    FIELD(Id).Required();
}

void ParameterTypeConfig::Validate() const {
    Require(!Id.empty(), "A parameter kind needs an Id");
}

}  // namespace cr
