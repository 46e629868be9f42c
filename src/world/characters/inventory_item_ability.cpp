/*
 * Registers the hero's config as reflected data; there is no behaviour here.
 */
#include "world/characters/inventory_item_ability.h"

#include "meta/heroes/hero_item.h"

namespace cr {

DESCRIBE(InventoryItemAbility) {
    FIELD(HeroItemConfig);
}

}  // namespace cr
