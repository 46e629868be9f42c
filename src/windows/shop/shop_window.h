#pragma once

#include <vector>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"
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
// while its rule fails, and a daily block counts down to the renewal.
class BaseShopItemsBlockView : public Component {
    REFLECTED(BaseShopItemsBlockView, Component)

public:
    TypeShop Type() const { return _typeShop; }
    void Init();

private:
    void OnDestroyed() override { _disposable.Dispose(); }
    void InitViews();
    void UpdateTime();
    void UpdateVisibility();

    Injected<IShopManager> _shopManager;
    Injected<ILocationManager> _locationManager;
    Injected<ITimeManager> _timeManager;

    TypeShop _typeShop = TypeShop::Null;
    Handle<Label> _timeText;
    // The countdown's row; shown by the blocks that renew.
    Handle<SceneObject> _timerObject;
    Handle<Transform> _itemsParent;
    Handle<BaseShopItemView> _itemTemplate;
    // In the first location a promotion may look otherwise.
    Handle<BaseShopItemView> _firstLocationItemTemplate;

    const ShopItemsBlockConfig* _blockConfig = nullptr;
    std::vector<Handle<BaseShopItemView>> _views;
    CompositeDisposable _disposable;
};

// The shop: a scroll of its blocks. Other features send the player to one block.
class ShopWindow : public Window, public IDefaultWindow {
    REFLECTED(ShopWindow, Window)

public:
    static constexpr float Speed = 0.6f;

    void Initialize() override;
    void MoveToType(TypeShop typeShop);

private:
    Injected<ILocationManager> _locationManager;

    Handle<ScrollView> _scrollRect;
    std::vector<Handle<BaseShopItemsBlockView>> _baseShopItemsBlockViews;
    std::vector<Handle<BaseShopItemsBlockView>> _deactiveFirstShopItemsBlockViews;
};

}  // namespace cr
