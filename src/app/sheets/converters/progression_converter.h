#pragma once

#include <memory>
#include <string>

#include "app/progressions/i_progression.h"
#include "app/sheets/table_record_converter.h"

namespace cr {

// A level curve from three cells: "ProgressionType" ("ArithmeticProgression" or "GeometricProgression"),
// "ProgressionBaseValue" and "ProgressionDelta", under the field's column. Any other type gives none.
class ProgressionConverter : public TableRecordConverter<std::shared_ptr<IProgression>> {
    REFLECTED(ProgressionConverter, TableRecordConverter<std::shared_ptr<IProgression>>)

public:
    std::shared_ptr<IProgression> ConvertGeneric() override;

private:
    std::string _typeKey;
    double baseValueKey = 0;
    double deltaKey = 0;
};

}  // namespace cr
