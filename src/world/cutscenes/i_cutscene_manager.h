#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace cr {

// Plays a cutscene: a timeline director in a scene of its own, loaded over the location and unloaded after.
class ICutsceneManager {
public:
    virtual ~ICutsceneManager() = default;

    // Closes the windows and plays the director of that name from the time, loading its scene first unless it is
    // loaded. Fails, once the scene is there, when it has no such director. Nothing happens for the director that
    // is playing already.
    virtual Task<> Play(std::string sceneName, std::string directorName, double startTime) = 0;
    // Until the director now playing has reached its end; stopping the task ends the wait.
    virtual Task<> WaitForCutsceneEnd() = 0;
    // Hides the director and unloads its scene.
    virtual Task<> Dispose() = 0;
};

}  // namespace cr
