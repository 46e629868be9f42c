#pragma once

#include "windows/hud/base_bottom_button.h"

namespace cr {

class IWindowManager;

// The HUD's gear: opens the settings.
class SettingsBottomButton : public BaseBottomButton {
    REFLECTED(SettingsBottomButton, BaseBottomButton)

private:
    void OnClick() override;

    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
