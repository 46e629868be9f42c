/*
 * Reads the limit's progression by level from the sheet's GangLimit column.
 */
#include "economy/business/limits/business_gang_limit_config.h"

#include "app/sheets/converters/progression_converter.h"

namespace cr {

DESCRIBE(BusinessGangLimitConfig) {
    FIELD(ValueProgression).Column("GangLimit").Converter<ProgressionConverter>();
}

}  // namespace cr
