/*
 * Registers the shop's content types with reflection and finds a block by its kind.
 */
#include "meta/shop/shop_config.h"

#include "meta/offers/offer_config.h"
#include "meta/rewards/i_reward.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(ShopRewardConfig) {
    FIELD(Condition);
    FIELD(Reward).Required();
}

DESCRIBE(ShopItemConfig) {
    FIELD(Condition);
    FIELD(Parts);
    FIELD(ShopRewards);
}

DESCRIBE(ShopItemsBlockConfig) {
    FIELD(TypeShop).Required();
    FIELD(Condition);
    FIELD(Configs);
    FIELD(Parts);
}

DESCRIBE(ShopConfigs) {
    FIELD(Configs);
    FIELD(Condition);
}

DESCRIBE(parts::CurrencyAmountCompositeConfig) {
    FIELD(Currency).Required();
}

// Adds no field to the amount it inherits; being a type of its own is what lets a price be picked
// out among a config's parts.
DESCRIBE(parts::PriceCurrencyAmount) {}

DESCRIBE(parts::OfferCompositeConfig) {
    FIELD(Config).Required();
}

// The result points into Configs, so it holds while that vector stays unchanged.
const ShopItemsBlockConfig* ShopConfigs::Block(cr::TypeShop typeShop) const {
    for (const ShopItemsBlockConfig& block : Configs) {
        if (block.TypeShop == typeShop) {
            return &block;
        }
    }
    return nullptr;
}

}  // namespace cr
