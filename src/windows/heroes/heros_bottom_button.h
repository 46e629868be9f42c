#pragma once

#include "windows/hud/base_bottom_button.h"

namespace cr {

class IWindowManager;
class Image;
class Sprite;

// The HUD's heroes button: opens the heroes window. While it cannot be pressed it wears the inactive plate.
class HerosBottomButton : public BaseBottomButton {
    REFLECTED(HerosBottomButton, BaseBottomButton)

private:
    void OnClick() override;
    void OnUpdateActiveCondition(bool isActive) override;

    Handle<Image> plate;
    const Sprite* inactiveSprite = nullptr;
    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
