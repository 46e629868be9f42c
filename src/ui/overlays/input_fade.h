#pragma once

#include "app/input/i_input_manager.h"

namespace cr {

// When a world overlay takes up a change of input: at once while a finger is on the glass, otherwise once the
// fade delay has passed since the last change it took.
struct InputFade {
    InputType Previous = InputType::Null;
    float Delay = 0;

    static bool IsTouching(InputType input) {
        return input == InputType::Drag || input == InputType::Pinch || input == InputType::Down;
    }

    // Whether the overlay should act on `input` now; it then counts the delay from nought again.
    bool Take(InputType input, float deltaTime, float fadeDelay) {
        if (!IsTouching(input)) {
            Delay += deltaTime;
            if (Delay <= fadeDelay) {
                return false;
            }
        }
        if (input == Previous) {
            return false;
        }
        Previous = input;
        Delay = 0;
        return true;
    }
};

}  // namespace cr
