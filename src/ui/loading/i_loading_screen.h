#pragma once

#include <string>

#include "engine/core/disposable_action.h"
#include "engine/tasks/task.h"

namespace cr {

// The title screen, with a bar that runs toward the progress at a fixed speed.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;

    // With an empty bar.
    virtual void ShowImmediate() = 0;
    virtual void HideImmediate() = 0;
    // These end when the bar itself is full.
    virtual Task<> Process(const DisposableAction<float>* progressChanged) = 0;
    virtual Task<> Process(float value) = 0;
    // Puts the reason why the game cannot start in the place of the bar.
    virtual void ShowFailure(const std::string& reason) = 0;
};

}  // namespace cr
