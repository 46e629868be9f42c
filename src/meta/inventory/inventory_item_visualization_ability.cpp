/*
 * Spawns a stack's model when the ability switches on and destroys it when the ability switches
 * off; with no id, stack or model it quietly shows nothing.
 */
#include "meta/inventory/inventory_item_visualization_ability.h"

#include "app/configs/config_parts.h"
#include "meta/inventory/i_inventory_manager.h"

namespace cr {

DESCRIBE(InventoryItemVisualizationAbility) {
    FIELD(parent);
}

void InventoryItemVisualizationAbility::OnActivated() {
    if (_instanceId.empty()) {
        return;
    }
    auto item = _inventoryManager->GetItemByInstanceId(_instanceId);
    if (!item) {
        return;
    }
    const auto* model = item->Config()->Parts.TryGet<parts::Model>();
    if (!model || !model->Value) {
        return;
    }
    _instance = &Instantiate(*model->Value.Get(), parent.Get());
}

void InventoryItemVisualizationAbility::OnDeactivated() {
    if (_instance) {
        cr::Destroy(_instance.Get());
        // Emptied so that a second switch-off does not destroy the same object again.
        _instance = {};
    }
}

}  // namespace cr
