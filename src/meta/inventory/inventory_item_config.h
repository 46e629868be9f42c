#pragma once

#include "app/configs/composite_config.h"
#include "app/sheets/online_config_base.h"

namespace cr {

class InventoryItem;

// One kind of thing the player can hold in the inventory: a hero, a token, a booster, a car. What shows it (its
// name, icons, model) is in Parts.
class InventoryItemConfig : public OnlineConfigBase {
    REFLECTED(InventoryItemConfig, OnlineConfigBase)

public:
    // At most one stack of this config may exist.
    bool IsUnique = false;
    // The largest count of one stack; at least 1.
    int MaxStackCount = 1;
    CompositeConfig Parts;

    // The class of the stacks that the item factory makes for this config.
    virtual const Type& ItemType() const;
};

// The config of items of class TItem. Every concrete item config derives from it.
template <class TItem>
class InventoryItemConfigOf : public InventoryItemConfig {
    REFLECTED_TEMPLATE(InventoryItemConfigOf, InventoryItemConfig) {}

public:
    const Type& ItemType() const override { return TItem::StaticType(); }
};

// A token stands for something else: a hero, say. Without a target it serves a whole grade.
template <class TItem>
class TokenItemConfig : public InventoryItemConfigOf<TItem> {
    REFLECTED_TEMPLATE(TokenItemConfig, InventoryItemConfigOf<TItem>) { FIELD(TargetConfig); }

public:
    const InventoryItemConfig* TargetConfig = nullptr;
};

}  // namespace cr
