#pragma once

#include <optional>

#include "app/input/i_input_manager.h"
#include "engine/services/container.h"

namespace cr {

// Reads the fingers.
class MobileInputManager : public Object, public IInputManager, public ITickable {
public:
    InputType GetInputType() const override;
    Vec2 TouchPosition() const override;
    Vec2 PinchCenter() const override;
    float PinchDelta() override;

private:
    void Tick() override;

    std::optional<float> _previousPinchDistance;  // empty while there is no pinch
};

// Reads the mouse too: its left button is a finger, and its wheel or middle button pinches.
class PCInputManager : public MobileInputManager {
public:
    InputType GetInputType() const override;
    Vec2 TouchPosition() const override;
    Vec2 PinchCenter() const override;
    float PinchDelta() override;
};

}  // namespace cr
