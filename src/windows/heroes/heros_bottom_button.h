#pragma once

#include "engine/localization/localized_string.h"
#include "windows/hud/base_bottom_button.h"

namespace cr {

class IWindowManager;
class ISystemMessageManager;
class Image;
class Sprite;

// The HUD's heroes button: opens the heroes window. While it cannot be pressed it wears the inactive plate, and
// with a `lockedMessage` it still takes a tap, to say in a toast what the player lacks and where to get it.
class HerosBottomButton : public BaseBottomButton {
    REFLECTED(HerosBottomButton, BaseBottomButton)

private:
    void OnClick() override;
    void OnUpdateActiveCondition(bool isActive) override;

    Handle<Image> plate;
    const Sprite* inactiveSprite = nullptr;
    LocalizedString lockedMessage;
    bool _locked = false;
    Injected<IWindowManager> _windowManager;
    Injected<ISystemMessageManager> _systemMessageManager;
};

}  // namespace cr
