#pragma once

#include <string>

#include "app/sheets/table_record_converter.h"

namespace cr {

class InventoryItemConfig;

// An item config from the cell "ItemId", which holds its OnlineConfigId; none when no item has it.
class InventoryItemConfigConverter : public TableRecordConverter<const InventoryItemConfig*> {
    REFLECTED(InventoryItemConfigConverter, TableRecordConverter<const InventoryItemConfig*>)

public:
    const InventoryItemConfig* ConvertGeneric() override;

private:
    std::string _ItemId;
};

}  // namespace cr
