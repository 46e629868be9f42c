#pragma once

#include "engine/scene/component.h"
#include "ui/loading/i_curtain.h"

namespace cr {

class UIElement;

// The full-screen cover, kept across scene loads.
class Curtain : public Component, public ICurtain {
    REFLECTED(Curtain, Component)

public:
    Task<> Show() override;
    Task<> Hide() override;
    void ShowImmediate() override;
    void HideImmediate() override;

private:
    Handle<UIElement> _uiElement;
};

}  // namespace cr
