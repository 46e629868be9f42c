#pragma once

#include <string>
#include <vector>

#include "app/configs/composite_config.h"
#include "app/configs/config_base.h"

namespace cr {

// Whether a product can be bought again once bought.
enum class ProductType { Consumable = 0, NonConsumable = 1 };

// One product of the store: the text of its price and whether it sells more than once.
class InAppConfig : public ConfigBase {
    REFLECTED(InAppConfig, ConfigBase)

public:
    std::string SKUId;
    // Shown as it stands; the game charges nothing.
    std::string Price;
    cr::ProductType ProductType = cr::ProductType::Consumable;

    bool IsConsumable() const { return ProductType == cr::ProductType::Consumable; }
};

// Every product of the store.
class InAppCollection : public ConfigBase {
    REFLECTED(InAppCollection, ConfigBase)

public:
    std::vector<const InAppConfig*> Products;
};

namespace parts {

// The product that sells a shop item.
class InApp : public Object, public ICompositeConfigPart {
    REFLECTED(InApp, Object)

public:
    const InAppConfig* Value = nullptr;
};

}  // namespace parts

}  // namespace cr
