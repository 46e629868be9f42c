/*
 * Binds three cells to the converter's fields, which must be filled before ConvertGeneric passes
 * them to ProgressionFactory as they stand.
 */
#include "app/sheets/converters/progression_converter.h"

#include "app/progressions/progressions.h"

namespace cr {

DESCRIBE(ProgressionConverter) {
    FIELD(_typeKey).Column("ProgressionType");
    FIELD(baseValueKey).Column("ProgressionBaseValue");
    FIELD(deltaKey).Column("ProgressionDelta");
}

std::shared_ptr<IProgression> ProgressionConverter::ConvertGeneric() {
    return ProgressionFactory::CreateProgression(_typeKey, baseValueKey, deltaKey);
}

}  // namespace cr
