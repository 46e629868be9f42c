#pragma once

#include "engine/core/math.h"

namespace cr {

enum class InputType { Null = -1, None, Drag, Pinch, Down, Up };

// What the fingers or the mouse do in this frame. Positions are screen pixels from the bottom left.
class IInputManager {
public:
    virtual ~IInputManager() = default;

    virtual InputType GetInputType() const = 0;
    virtual Vec2 TouchPosition() const = 0;
    virtual Vec2 PinchCenter() const = 0;
    // Positive when the fingers have moved closer together. Reading it may consume it: do so once a frame.
    virtual float PinchDelta() = 0;
};

}  // namespace cr
