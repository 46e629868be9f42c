/*
 * A tap passes the button's configured block type to the shop manager.
 */
#include "windows/shop/shop_button.h"

#include "meta/shop/i_shop_manager.h"

namespace cr {

DESCRIBE(ShopButton) {
    FIELD(_typeShop);
}

void ShopButton::OnClick() {
    _shopManager->TryMoveShopType(_typeShop);
}

}  // namespace cr
