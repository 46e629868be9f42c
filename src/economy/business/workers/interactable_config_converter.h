#pragma once

#include <string>

#include "app/sheets/table_record_converter.h"

namespace cr {

class InteractableConfig;

// Finds a kind of place by its asset's name in the cell "InteractablesType"; null when none has it.
class InteractableConfigConverter : public TableRecordConverter<const InteractableConfig*> {
    REFLECTED(InteractableConfigConverter, TableRecordConverter<const InteractableConfig*>)

public:
    const InteractableConfig* ConvertGeneric() override;

private:
    std::string _configId;
};

}  // namespace cr
