#pragma once

#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"
#include "engine/services/injected.h"
#include "meta/shop/shop_config.h"

namespace cr {

class Button;
class IAdManager;
class IInAppManager;
class IReward;
class IShopManager;
class ITimeManager;
class IWalletManager;
class Image;
class Label;
class QuestRewardView;
class SceneObject;
class ShopItem;
class ToggleableWidget;
class Transform;

// What a shop block asks of the views of its items.
class IShopItemView {
public:
    virtual ~IShopItemView() = default;

    // Shows the item that the shop holds in that block for the config.
    virtual void Init(TypeShop typeShop, const ShopItemConfig& config) = 0;
};

// One item of a shop block: its reward, price and badges. A tap asks the shop to sell it.
class BaseShopItemView : public Component, public IShopItemView {
    REFLECTED(BaseShopItemView, Component)

public:
    void Init(TypeShop typeShop, const ShopItemConfig& config) override;
    const ShopItemConfig* Config() const { return _shopItemConfig; }

protected:
    virtual void OnClick();
    void OnCreated() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    static void Show(const Handle<SceneObject>& badge, bool isShown);
    // Fills the reward slots, one per reward, from the slot template below `_rewardsParent`.
    void ShowRewards(const std::vector<std::shared_ptr<IReward>>& rewards);
    std::string ProductPrice() const;

    Injected<IShopManager> _shopManager;
    Injected<IInAppManager> _inAppManager;
    Injected<IWalletManager> _walletManager;

    Handle<Label> _rewardValueText;
    Handle<Label> _priceText;
    Handle<Image> _iconImage;
    Handle<Button> _button;
    Handle<SceneObject> _availableObject;
    Handle<SceneObject> _endedObject;
    Handle<SceneObject> _freeObject;
    Handle<Transform> _rewardsParent;
    Handle<QuestRewardView> _rewardTemplate;

    const ShopItemConfig* _shopItemConfig = nullptr;
    TypeShop _typeShop = TypeShop::Null;
    std::shared_ptr<ShopItem> _shopItem;
    CompositeDisposable _disposable;
    CompositeDisposable _itemDisposable;  // what one Init subscribed
};

// A deal of the day for the game's cash.
class DailyShopItemView : public BaseShopItemView {
    REFLECTED(DailyShopItemView, BaseShopItemView)

public:
    void Init(TypeShop typeShop, const ShopItemConfig& config) override;

private:
    void Refresh();

    Handle<Label> _headText;
    Handle<SceneObject> _notEnoughObject;
};

// A pack of gems for money.
class HardShopItemView : public BaseShopItemView {
    REFLECTED(HardShopItemView, BaseShopItemView)

public:
    void Init(TypeShop typeShop, const ShopItemConfig& config) override;

private:
    Handle<Label> _saleText;
    Handle<SceneObject> _salePanel;
    Handle<SceneObject> _bestsellerPanel;
    Handle<SceneObject> _hotDealPanel;
};

// A box of heroes: free once, for gems, or free again every few hours after an ad. Four widgets show its state:
// whether the wallet covers its price, whether it has become a box that is free every few hours, whether that time has
// come, and whether an ad is ready to open it.
class HeroShopItemView : public BaseShopItemView {
    REFLECTED(HeroShopItemView, BaseShopItemView)

public:
    static constexpr const char* KeyUpdateTime = "Shop/FreeEveryHour";
    static constexpr const char* AdPlacement = "Open_chest_in_shop";

    void Init(TypeShop typeShop, const ShopItemConfig& config) override;

private:
    void OnClick() override;
    void OnFrame() override;
    void Refresh();
    bool IsFreeTimePassed() const;

    Injected<ITimeManager> _timeManager;
    Injected<IAdManager> _adManager;

    Handle<Label> _headText;
    Handle<Image> _backImage;
    Handle<Label> _timeText;
    Handle<Label> _descriptionTimeText;
    Handle<SceneObject> _priceObject;
    Handle<ToggleableWidget> _enoughToggleableWidget;
    Handle<ToggleableWidget> _freeTimeToggleableWidget;
    // Inactive while the next free box is counted down.
    Handle<ToggleableWidget> _timeToggleableWidget;
    Handle<ToggleableWidget> _rewardToggleableWidget;
};

// A promotion or an offer: a pack of rewards for money, so many times.
class PromotionShopItemView : public BaseShopItemView {
    REFLECTED(PromotionShopItemView, BaseShopItemView)

public:
    void Init(TypeShop typeShop, const ShopItemConfig& config) override;

protected:
    void Refresh();
    // A promotion that sells a hero's tokens shows the hero; a pack of supplies shows the pack.
    bool ShowHeroTokens(const ShopItemConfig& config);

    Handle<Label> _headText;
    Handle<Image> _backImage;
    Handle<Label> _leftCountText;
    std::string _leftLocalize = "Shop/Left";
    Handle<SceneObject> _salePanel;
    Handle<Label> _saleText;
    Handle<SceneObject> _bestsellerPanel;
    bool _isSupportPack = false;
};

// An offer on sale in the shop: a pack like a promotion, shown while the offer's rule holds.
class OfferShopItemView : public PromotionShopItemView {
    REFLECTED(OfferShopItemView, PromotionShopItemView)

public:
    void Init(TypeShop typeShop, const ShopItemConfig& config) override;
    bool IsShown() const;
};

}  // namespace cr
