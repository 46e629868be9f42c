#pragma once

#include <string>

#include "engine/core/disposable_action.h"
#include "engine/tasks/task.h"

namespace cr {

class SceneConfig;

// Loads a location's scenes in two phases, so that the loading can run behind the loading screen while the
// activation is held back until the game is ready for it.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    // Starts unloading the scene, if it is loaded.
    virtual void Unload(const std::string& name) = 0;
    // Starts loading the current location's main scene anew, alone. The manager keeps no record of it.
    virtual void ReloadGameScene() = 0;

    // TryLoad does nothing for the set that is loading or loaded; Load always starts it. Either leaves scenes that
    // are loaded already alone.
    virtual void TryLoad(const SceneConfig& sceneConfig, bool allowSceneActivation) = 0;
    virtual void Load(const SceneConfig& sceneConfig, bool allowSceneActivation) = 0;
    // Ends when only the activation is missing.
    virtual Task<> LoadingTask() = 0;
    // Ends when the set is active.
    virtual Task<> Activate() = 0;

    // The last step of starting a location, after its pop-ups.
    virtual void OnFinishLoad() = 0;
    DisposableAction<> OnFinishLoadChanged;
};

}  // namespace cr
