#pragma once

#include "windows/hud/base_bottom_button.h"

namespace cr {

class IWindowManager;

// The main screen's way to the districts still to win.
class ClashBottomButton : public BaseBottomButton {
    REFLECTED(ClashBottomButton, BaseBottomButton)

private:
    void OnClick() override;

    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
