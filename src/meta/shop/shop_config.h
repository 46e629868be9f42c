#pragma once

#include <memory>
#include <vector>

#include "app/configs/composite_config.h"
#include "app/configs/config_base.h"
#include "economy/wallet/currency_amount.h"

namespace cr {

class ICondition;
class IReward;
class OfferConfig;

// The kinds of shop block, which key the blocks in content and in the save.
enum class TypeShop { Null = 0, Offer = 1, Promotions = 2, Daily = 3, Crystals = 4, Hero = 5 };

// One of the rewards that a shop item may sell, while its condition holds.
struct ShopRewardConfig {
    RECORD(ShopRewardConfig)

    std::shared_ptr<ICondition> Condition;
    std::shared_ptr<IReward> Reward;
};

// One thing on sale. Its Guid names it in the save and to the window.
class ShopItemConfig : public ConfigBase {
    REFLECTED(ShopItemConfig, ConfigBase)

public:
    // Whether a promotion may draw it; the window also hides an offer item while it fails.
    std::shared_ptr<ICondition> Condition;
    CompositeConfig Parts;
    std::vector<ShopRewardConfig> ShopRewards;

    const std::string& Id() const { return Guid.Value; }
};

// One block of the shop, of one kind.
struct ShopItemsBlockConfig {
    RECORD(ShopItemsBlockConfig)

    cr::TypeShop TypeShop = cr::TypeShop::Null;
    std::shared_ptr<ICondition> Condition;
    std::vector<const ShopItemConfig*> Configs;
    CompositeConfig Parts;
};

// The shop of one location: its blocks in the order they show, and the rule that opens it.
class ShopConfigs : public ConfigBase {
    REFLECTED(ShopConfigs, ConfigBase)

public:
    std::vector<ShopItemsBlockConfig> Configs;
    std::shared_ptr<ICondition> Condition;

    // The first block of the kind, or null.
    const ShopItemsBlockConfig* Block(cr::TypeShop typeShop) const;
};

namespace parts {

// An amount of a currency as a part of a config.
class CurrencyAmountCompositeConfig : public Object, public ICompositeConfigPart {
    REFLECTED(CurrencyAmountCompositeConfig, Object)

public:
    CurrencyAmount Currency;
};

// What a shop item costs in the game's currencies.
class PriceCurrencyAmount : public CurrencyAmountCompositeConfig {
    REFLECTED(PriceCurrencyAmount, CurrencyAmountCompositeConfig)
};

// The offer that a shop item sells.
class OfferCompositeConfig : public Object, public ICompositeConfigPart {
    REFLECTED(OfferCompositeConfig, Object)

public:
    const OfferConfig* Config = nullptr;
};

}  // namespace parts

}  // namespace cr
