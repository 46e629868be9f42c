/*
 * Turns an item identifier from a sheet into its config by searching the loaded content. An empty
 * identifier and an unknown one both give null, so callers cannot tell them apart.
 */
#include "meta/inventory/inventory_item_config_converter.h"

#include "engine/content/content.h"
#include "meta/inventory/inventory_item_config.h"

namespace cr {

DESCRIBE(InventoryItemConfigConverter) {
    FIELD(_ItemId).Column("ItemId");
}

const InventoryItemConfig* InventoryItemConfigConverter::ConvertGeneric() {
    if (_ItemId.empty()) {
        return nullptr;
    }
    for (const InventoryItemConfig* config : GameContent().All<InventoryItemConfig>()) {
        if (config->OnlineConfigId == _ItemId) {
            return config;
        }
    }
    return nullptr;
}

}  // namespace cr
