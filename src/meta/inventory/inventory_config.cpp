/*
 * Registers the lists of item configs, one for all kinds and one each for boosters and hero
 * tokens.
 */
#include "meta/inventory/inventory_config.h"

#include "meta/inventory/booster_item.h"
#include "meta/inventory/hero_token_item.h"

namespace cr {

DESCRIBE(InventoryConfig) {
    FIELD(InventoryItems);
}

DESCRIBE(BoostersCollection) {
    FIELD(Configs);
}

DESCRIBE(HeroesTokenCollection) {
    FIELD(Configs);
}

}  // namespace cr
