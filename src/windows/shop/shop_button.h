#pragma once

#include "engine/services/injected.h"
#include "meta/shop/shop_config.h"
#include "ui/buttons/base_btn_click.h"

namespace cr {

class IShopManager;

// Opens the shop at one of its blocks: the gems counter opens it at the gem packs.
class ShopButton : public BaseBtnClick {
    REFLECTED(ShopButton, BaseBtnClick)

protected:
    void OnClick() override;

private:
    Injected<IShopManager> _shopManager;
    TypeShop _typeShop = TypeShop::Crystals;
};

}  // namespace cr
