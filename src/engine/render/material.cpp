/*
 * Ties a material's three property tables to the keys its JSON uses.
 */
#include "engine/render/material.h"

namespace cr {

DESCRIBE(Material) {
    FIELD(_colors).Named("Colors");
    FIELD(_floats).Named("Floats");
    FIELD(_vectors).Named("Vectors");
}

}  // namespace cr
