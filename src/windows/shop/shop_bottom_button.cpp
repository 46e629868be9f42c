/*
 * A tap opens the shop window through the window manager, and the result is ignored.
 */
#include "windows/shop/shop_bottom_button.h"

#include "ui/windows/i_window_manager.h"
#include "windows/shop/shop_window.h"

namespace cr {

DESCRIBE(ShopBottomButton) {}

void ShopBottomButton::OnClick() {
    static_cast<void>(_windowManager->Open<ShopWindow>());
}

}  // namespace cr
