#pragma once

#include <map>
#include <set>

#include "app/saves/saved.h"
#include "engine/core/disposable.h"
#include "engine/core/random.h"
#include "engine/services/injected.h"
#include "meta/rewards/settings_take_reward.h"
#include "meta/shop/i_shop_manager.h"

namespace cr {

class IInternetConnectionManager;
class ILocationManager;
class ILootBoxManager;
class IOfferManager;
class IRewardManager;
class ITimeManager;
class IWalletManager;
class IWindowManager;

// Keeps the location's shop under "Shop", renews its daily deals and promotions on each new day, and sells by the
// rules of each block.
class ShopManager : public Object, public IShopManager {
    REFLECTED(ShopManager, Object)

public:
    static constexpr const char* SaveKey = "Shop";
    static constexpr const char* Placement = "Shop";

    struct PersistentData {
        RECORD(PersistentData)

        std::map<TypeShop, ShopBlockItem> Items;
    };

    ShopManager();

    bool IsAvailable() const override;
    bool IsInit() const override { return _isInit; }
    bool HasFree() const override;
    bool IsCompleteCondition() const override;
    std::shared_ptr<ShopItem> TryGetShopItem(TypeShop typeShop, const std::string& id) const override;
    std::vector<const ShopItemConfig*> GetShopItemConfigs(TypeShop typeShop) const override;
    std::vector<std::shared_ptr<IReward>> GetListRewards(const ShopItem& shopItem, TypeShop typeShop) const override;

    void Activate(bool isNewLevel) override;
    void TryBuy(TypeShop typeShop, const std::string& id) override;
    void TryMoveShopType(TypeShop typeShop) override;

private:
    ShopBlockItem CreateBlock(const ShopItemsBlockConfig& block) const;
    std::shared_ptr<ShopItem> NewItem(const ShopItemConfig& config, int numberReward, int leftCountBuy) const;
    // Drops the items whose config has gone; a block that lost one is stocked anew.
    void DropLostItems();
    void CheckUpdateData();
    bool IsDue(const ShopBlockItem& block) const;
    // The draws of a day follow from its date, so that they are the same after a restart and leave the game's own
    // chance alone.
    void SeedForToday() const;
    int RndReward(const ShopItemConfig& config) const;
    int RndShopItemConfig(const ShopItemsBlockConfig& block, const std::set<int>& ignorIndexs, int defaultValue) const;
    void ApplyBuy(const std::vector<std::shared_ptr<IReward>>& rewards, TypeShop typeShop, ShopItem& item);

    Injected<IInternetConnectionManager> _internetConnectionManager;
    Injected<ILocationManager> _locationManager;
    Injected<ILootBoxManager> _lootBoxManager;
    Injected<IRewardManager> _rewardManager;
    Injected<IWalletManager> _walletManager;
    Injected<IWindowManager> _windowManager;
    Injected<IOfferManager> _offerManager;
    Injected<ITimeManager> _timeManager;

    const ShopConfigs* _shopConfigs = nullptr;
    Saved<PersistentData> _persistentData;
    CompositeDisposable _disposable;
    CompositeDisposable _moveDisposable;
    SettingsTakeReward _settingsTakeReward;
    mutable Random _random;
    bool _isInit = false;
};

}  // namespace cr
