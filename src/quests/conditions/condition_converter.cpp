/*
 * Builds a condition from table cells: a known type gives an inventory check for the configured
 * item, negated on request.
 */
#include "quests/conditions/condition_converter.h"

#include "meta/inventory/has_inventory_item.h"
#include "meta/inventory/inventory_item_config.h"
#include "meta/inventory/inventory_item_config_converter.h"
#include "quests/conditions/condition_groups.h"

namespace cr {

DESCRIBE(ConditionConverter) {
    FIELD(_conditionType).Column("ConditionType");
    FIELD(_itemConfig).Column("Condition").Converter<InventoryItemConfigConverter>();
    FIELD(_isNot).Column("ConditionIsNot");
}

std::shared_ptr<ICondition> ConditionConverter::ConvertGeneric() {
    if (_conditionType != "HasInventoryItem") {
        return nullptr;
    }
    std::shared_ptr<ICondition> condition = std::make_shared<HasInventoryItem>(_itemConfig);
    // Only exactly 1 negates; 0, the default, and other numbers such as 2 return the check
    // unchanged.
    return _isNot == 1 ? std::make_shared<Not>(std::move(condition)) : condition;
}

}  // namespace cr
