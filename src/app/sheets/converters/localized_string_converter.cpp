/*
 * Binds Key to its column, for ConvertGeneric to wrap as a LocalizedString.
 */
#include "app/sheets/converters/localized_string_converter.h"

namespace cr {

DESCRIBE(LocalizedStringConverter) {
    FIELD(Key).Column("LocalizationKey");
}

}  // namespace cr
