#pragma once

#include <memory>
#include <string>

#include "app/sheets/table_record_converter.h"

namespace cr {

class ICondition;
class InventoryItemConfig;

// A condition from three cells: "ConditionType", which only knows "HasInventoryItem"; the item in "ConditionItemId";
// and "ConditionIsNot", whose 1 turns the answer round. Any other type, or none, gives no condition. The holder
// injects what it gets before asking it.
class ConditionConverter : public TableRecordConverter<std::shared_ptr<ICondition>> {
    REFLECTED(ConditionConverter, TableRecordConverter<std::shared_ptr<ICondition>>)

public:
    std::shared_ptr<ICondition> ConvertGeneric() override;

private:
    std::string _conditionType;
    const InventoryItemConfig* _itemConfig = nullptr;
    int _isNot = 0;
};

}  // namespace cr
