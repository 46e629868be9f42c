#pragma once

#include "windows/hud/base_bottom_button.h"

namespace cr {

class IWindowManager;

// The HUD's scouting button: opens the map, with a badge while a finished job waits to be collected.
class ScoutingBottomButton : public BaseBottomButton {
    REFLECTED(ScoutingBottomButton, BaseBottomButton)

private:
    void OnClick() override;

    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
