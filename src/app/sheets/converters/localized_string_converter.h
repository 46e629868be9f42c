#pragma once

#include <string>

#include "app/sheets/table_record_converter.h"
#include "engine/localization/localized_string.h"

namespace cr {

// A text term from the cell "LocalizationKey" under the field's column.
class LocalizedStringConverter : public TableRecordConverter<LocalizedString> {
    REFLECTED(LocalizedStringConverter, TableRecordConverter<LocalizedString>)

public:
    std::string Key;

    LocalizedString ConvertGeneric() override { return {Key}; }
};

}  // namespace cr
