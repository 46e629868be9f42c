/*
 * Registers the fields of store products, their list and the shop part pointing at one.
 */
#include "meta/inapp/in_app_config.h"

namespace cr {

DESCRIBE(InAppConfig) {
    FIELD(SKUId).Required();
    FIELD(Price).Required();
    // Optional: a product without it stays Consumable.
    FIELD(ProductType);
}

DESCRIBE(InAppCollection) {
    FIELD(Products);
}

DESCRIBE(parts::InApp) {
    FIELD(Value).Required();
}

}  // namespace cr
