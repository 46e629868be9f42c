/*
 * Turns the Id read from a sheet cell into the parameter kind that bears it, by comparing it with
 * each kind in the game's content.
 */
#include "economy/business/parameters/parameter_type_config_converter.h"

#include "economy/business/parameters/parameter_type_config.h"
#include "engine/content/content.h"

namespace cr {

DESCRIBE(ParameterTypeConfigConverter) {
    FIELD(_parameterType).Column("ParameterType");
}

const ParameterTypeConfig* ParameterTypeConfigConverter::ConvertGeneric() {
    for (const ParameterTypeConfig* type : GameContent().All<ParameterTypeConfig>()) {
        if (type->Id == _parameterType) {
            return type;
        }
    }
    // An unknown Id gives null.
    return nullptr;
}

}  // namespace cr
