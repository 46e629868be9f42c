#pragma once

#include <string>

#include "app/sheets/table_record_converter.h"

namespace cr {

class ParameterTypeConfig;

// Finds a parameter kind by the Id in the cell "ParameterType".
class ParameterTypeConfigConverter : public TableRecordConverter<const ParameterTypeConfig*> {
    REFLECTED(ParameterTypeConfigConverter, TableRecordConverter<const ParameterTypeConfig*>)

public:
    const ParameterTypeConfig* ConvertGeneric() override;

private:
    std::string _parameterType;
};

}  // namespace cr
