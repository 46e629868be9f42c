/*
 * Keeps the activator on through a touch and times the delay after it.
 */
#include "app/input/screen_touch_activator_controller.h"

#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(ScreenTouchActivatorController) {
    FIELD(_touchCancelDelay);
}

void ScreenTouchActivatorController::OnUpdate() {
    const InputType input = _inputManager->GetInputType();
    if (!IsTouching()) {
        // The change of input at release sets the timer to 0. It then grows while the input stays
        // the same and stops at the delay, where GetState turns false.
        _timer = input == _previousInput ? std::min(_timer + DeltaTime(), _touchCancelDelay) : 0;
    }
    _previousInput = input;
    UpdateState();
}

bool ScreenTouchActivatorController::IsTouching() const {
    const InputType input = _inputManager->GetInputType();
    return input == InputType::Down || input == InputType::Drag || input == InputType::Pinch;
}

}  // namespace cr
