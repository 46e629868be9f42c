/*
 * Defines a booster's config and its stack class, tied together through their base templates.
 */
#pragma once

#include <memory>

#include "meta/grades/extension_collection.h"
#include "meta/inventory/inventory_item.h"

namespace cr {

// Declared ahead because the config's base takes it as a template argument, while its own base
// takes the config.
class BoosterItem;
class ScoutingMissionType;

// A booster helps one scouting mission of its type.
class BoosterItemConfig : public InventoryItemConfigOf<BoosterItem> {
    REFLECTED(BoosterItemConfig, InventoryItemConfigOf<BoosterItem>)

public:
    const ScoutingMissionType* MissionType = nullptr;
    std::shared_ptr<ExtensionCollection> Effects;
};

class BoosterItem : public InventoryItemOf<BoosterItemConfig> {
    REFLECTED(BoosterItem, InventoryItemOf<BoosterItemConfig>)
};

}  // namespace cr
