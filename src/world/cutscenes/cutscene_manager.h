/*
 * Declares the cutscene player, whose state is one scene name and one director, set by Play and
 * cleared by Dispose.
 */
#pragma once

#include "engine/services/injected.h"
#include "world/cutscenes/i_cutscene_manager.h"

namespace cr {

class IWindowManager;
class TimelineDirector;

class CutsceneManager : public Object, public ICutsceneManager {
public:
    Task<> Play(std::string sceneName, std::string directorName, double startTime) override;
    Task<> WaitForCutsceneEnd() override;
    Task<> Dispose() override;

private:
    static TimelineDirector* FindDirector(const std::string& name);

    Injected<IWindowManager> _windowManager;
    std::string _sceneName;  // empty while none is loaded
    // Stays set after the timeline has ended, until another Play or Dispose.
    Handle<TimelineDirector> _director;
};

}  // namespace cr
