#pragma once

#include "windows/hud/base_bottom_button.h"

namespace cr {

class IWindowManager;

// The HUD's shop button.
class ShopBottomButton : public BaseBottomButton {
    REFLECTED(ShopBottomButton, BaseBottomButton)

private:
    void OnClick() override;

    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
