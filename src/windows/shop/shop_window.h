#pragma once

#include <vector>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "meta/shop/shop_config.h"
#include "ui/windows/window.h"

namespace cr {

class BaseShopItemView;
class ILocationManager;
class IShopManager;
class ITimeManager;
class Label;
class SceneObject;
class ScrollView;
class Transform;

// One block of the shop: the items that the shop holds for its kind, made from one item template. It hides itself
// while its rule fails. Each kind of block is a subclass below.
class BaseShopItemsBlockView : public Component {
    REFLECTED(BaseShopItemsBlockView, Component)

public:
    TypeShop Type() const { return _typeShop; }
    virtual void Init();

protected:
    void OnDestroyed() override { _disposable.Dispose(); }
    void InitViews();
    virtual void UpdateVisibility();
    // The template that this location's items are made from.
    virtual const BaseShopItemView& ItemTemplate() const { return *_itemTemplate; }
    // Builds the items again whenever the shop restocks this block.
    void FollowRenewal();

    Injected<IShopManager> _shopManager;
    Injected<ILocationManager> _locationManager;

    TypeShop _typeShop = TypeShop::Null;
    Handle<Label> _headText;  // the block's name, from its config
    Handle<Transform> _itemsParent;
    Handle<BaseShopItemView> _itemTemplate;

    const ShopItemsBlockConfig* _blockConfig = nullptr;
    std::vector<Handle<BaseShopItemView>> _views;
    CompositeDisposable _disposable;
};

// A block that the shop restocks at midnight, with the time left till then.
class ShopItemsBlockWithTimeView : public BaseShopItemsBlockView {
    REFLECTED(ShopItemsBlockWithTimeView, BaseShopItemsBlockView)

public:
    void Init() override;

private:
    void UpdateTime();

    Injected<ITimeManager> _timeManager;
    Handle<Label> _timeText;
    // The countdown's row.
    Handle<SceneObject> _timerObject;
};

// The deals of the day, for the game's cash.
class DailyShopItemsBlockView : public ShopItemsBlockWithTimeView {
    REFLECTED(DailyShopItemsBlockView, ShopItemsBlockWithTimeView)
};

// The packs sold for money; in the first location a pack may look otherwise.
class PromotionsShopItemsBlockView : public ShopItemsBlockWithTimeView {
    REFLECTED(PromotionsShopItemsBlockView, ShopItemsBlockWithTimeView)

public:
    void Init() override;

private:
    const BaseShopItemView& ItemTemplate() const override;

    Handle<BaseShopItemView> _firstLocationItemTemplate;
};

// The gem packs.
class HardShopItemsBlockView : public BaseShopItemsBlockView {
    REFLECTED(HardShopItemsBlockView, BaseShopItemsBlockView)
};

// The boxes of heroes, some free now and then.
class HeroShopItemsBlockView : public BaseShopItemsBlockView {
    REFLECTED(HeroShopItemsBlockView, BaseShopItemsBlockView)
};

// The timed offers. Each card comes and goes with its offer's rule, and the block with its cards.
class OfferShopItemsBlockView : public BaseShopItemsBlockView {
    REFLECTED(OfferShopItemsBlockView, BaseShopItemsBlockView)

public:
    void Init() override;

private:
    void UpdateVisibility() override;
};

// The shop: a scroll of its blocks. Other features send the player to one block.
class ShopWindow : public Window, public IDefaultWindow {
    REFLECTED(ShopWindow, Window)

public:
    // A move to a block takes this long, easing out, and may end this far past the place where the last screen
    // of the scroll would begin.
    static constexpr float Speed = 0.6f;
    static constexpr float DeltaScrollRect = 132;

    void Initialize() override;
    // Scrolls so that the first shown block of the kind comes to the top, as far as the scroll goes.
    void MoveToType(TypeShop typeShop);

private:
    Injected<ILocationManager> _locationManager;
    Tween _scrolling;

    Handle<ScrollView> _scrollRect;
    std::vector<Handle<BaseShopItemsBlockView>> _baseShopItemsBlockViews;
    std::vector<Handle<BaseShopItemsBlockView>> _deactiveFirstShopItemsBlockViews;
};

}  // namespace cr
