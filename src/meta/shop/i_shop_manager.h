#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/disposable_action.h"
#include "engine/types/reflection.h"
#include "meta/shop/shop_config.h"

namespace cr {

class IReward;

// One item on sale and what became of it since it was stocked.
class ShopItem : public Object {
    REFLECTED(ShopItem, Object)

public:
    const cr::ShopItemConfig* ShopItemConfig = nullptr;
    // The reward on sale, of the config's list: drawn for a daily deal, 0 for the others.
    int NumberReward = 0;
    int CountBuy = 0;
    // Promotions and offers start at their most; every purchase takes one.
    int LeftCountBuy = 0;
    bool IsBought = false;
    // When a box that is free every few hours is free again; the minimum date until it is first taken.
    DateTime UpdateDateTime;
};

// The items of one block, and when the block is stocked anew.
struct ShopBlockItem {
    RECORD(ShopBlockItem)

    DateTime NextDayData;
    std::vector<std::shared_ptr<ShopItem>> Items;
};

class IReadOnlyShopManager {
public:
    virtual ~IReadOnlyShopManager() = default;

    // At the end of each activation and when the connection comes or goes.
    DisposableAction<> OnAvailableChanged;
    // A block's items were renewed.
    DisposableAction<TypeShop> OnUpdateDataAction;
    // With the item's id, after each purchase.
    DisposableAction<const std::string&> OnBuyAction;

    // Ready, and connected, which purchases for money and offers need.
    virtual bool IsAvailable() const = 0;
    virtual bool IsInit() const = 0;
    // Whether something free waits.
    virtual bool HasFree() const = 0;
    // Whether the shop is open; false without a rule.
    virtual bool IsCompleteCondition() const = 0;
    virtual std::shared_ptr<ShopItem> TryGetShopItem(TypeShop typeShop, const std::string& id) const = 0;
    virtual std::vector<const ShopItemConfig*> GetShopItemConfigs(TypeShop typeShop) const = 0;
    virtual std::vector<std::shared_ptr<IReward>> GetListRewards(const ShopItem& shopItem, TypeShop typeShop) const = 0;
};

// The shop of the current location: its blocks, their daily renewal, and the purchases.
class IShopManager : public IReadOnlyShopManager {
public:
    virtual void Activate(bool isNewLevel) = 0;
    virtual void TryBuy(TypeShop typeShop, const std::string& id) = 0;
    // Opens the shop at that block, or scrolls an open one to it.
    virtual void TryMoveShopType(TypeShop typeShop) = 0;
};

}  // namespace cr
