#pragma once

#include "engine/scene/component.h"

namespace cr {

class IWindowManager;

// A developer's button in a screen template that opens the workers window.
class OpenWindowCheatBtn : public Component {
    REFLECTED(OpenWindowCheatBtn, Component)

public:
    void OpenWindow();

private:
    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
