#pragma once

#include <vector>

#include "engine/canvas/controls/control.h"

namespace cr {

class Button : public Control, public IClickHandler {
    REFLECTED(Button, Control)

public:
    // Invoking it clicks the button for the player, usable or not.
    DisposableAction<> Clicked;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    std::vector<MethodCall> _onClick;
};

}  // namespace cr
