#pragma once

#include <string>

#include "engine/core/disposable_action.h"
#include "engine/tasks/task.h"

namespace cr {

class SceneConfig;

// Loads a location's scenes in two phases, so that the loading can run while the activation is held back.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    // TryLoad leaves the current set and scenes that are loaded alone; Load always starts afresh.
    virtual void TryLoad(const SceneConfig& sceneConfig, bool allowSceneActivation) = 0;
    virtual void Load(const SceneConfig& sceneConfig, bool allowSceneActivation) = 0;
    // Ends when only the activation is missing.
    virtual Task<> LoadingTask() = 0;
    virtual Task<> Activate() = 0;

    virtual void Unload(const std::string& name) = 0;
    virtual void ReloadGameScene() = 0;

    // The last step of starting a location, after its pop-ups.
    void OnFinishLoad() const { OnFinishLoadChanged.Invoke(); }
    DisposableAction<> OnFinishLoadChanged;
};

}  // namespace cr
