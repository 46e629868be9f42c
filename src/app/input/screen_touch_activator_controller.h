#pragma once

#include "app/input/i_input_manager.h"
#include "engine/services/injected.h"
#include "framework/activators/activator_controller.h"
#include "framework/updates/updatable.h"

namespace cr {

// On while the player touches the screen, and for a delay afterwards (as well as after it is created).
class ScreenTouchActivatorController : public ActivatorController, public IUpdatable {
    REFLECTED(ScreenTouchActivatorController, ActivatorController)

    bool GetState() const override { return IsTouching() || _timer < _touchCancelDelay; }
    void OnInitialize() override { EnableUpdates(); }
    void OnDispose() override { DisableUpdates(); }
    void OnUpdate() override;
    bool IsTouching() const;

    float _touchCancelDelay = 0;
    Injected<IInputManager> _inputManager;
    float _timer = 0;
    InputType _previousInput = InputType::Null;
};

}  // namespace cr
