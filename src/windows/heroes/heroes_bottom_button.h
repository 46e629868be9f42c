#pragma once

#include "windows/hud/base_bottom_button.h"

namespace cr {

class IWindowManager;

// The HUD's heroes button: opens the heroes window.
class HeroesBottomButton : public BaseBottomButton {
    REFLECTED(HeroesBottomButton, BaseBottomButton)

private:
    void OnClick() override;

    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
