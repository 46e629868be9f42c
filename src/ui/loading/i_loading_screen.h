#pragma once

#include "engine/core/disposable_action.h"
#include "engine/tasks/task.h"

namespace cr {

// The title screen, with a bar that runs toward the progress at a fixed speed.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;

    // With an empty bar.
    virtual void ShowImmediate() = 0;
    // These end when the bar itself is full. The first follows the event until then.
    virtual Task<> Process(const DisposableAction<float>& progressChanged) = 0;
    virtual Task<> Process(float value) = 0;
    virtual void HideImmediate() = 0;
};

}  // namespace cr
