/*
 * Holds the state of scene loading: a borrowed pointer to one SceneConfig and a list of shared
 * load operations. Callers work through ISceneManager, and listeners hear of a finished load
 * through OnFinishLoad.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/scenes/i_scene_manager.h"
#include "engine/scene/scene_graph.h"

namespace cr {

class ICurrentLocation;

class SceneManager : public Object, public ISceneManager {
public:
    void Unload(const std::string& name) override;
    void ReloadGameScene() override;

    void TryLoad(const SceneConfig& sceneConfig, bool allowSceneActivation) override;
    void Load(const SceneConfig& sceneConfig, bool allowSceneActivation) override;
    Task<> LoadingTask() override;
    Task<> Activate() override;

    // AutoChangeGraphicManager restarts its frame count on this event and measures nothing before
    // the first one.
    void OnFinishLoad() override { OnFinishLoadChanged.Invoke(); }

private:
    void Start(const SceneConfig& sceneConfig, bool allowSceneActivation, bool reloadsLoaded);
    void LoadScene(const std::string& name, LoadMode mode, bool allowSceneActivation, bool reloadsLoaded);
    bool IsEveryLoadReady() const;
    bool IsEveryLoadDone() const;

    const SceneConfig* _currentScene = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> _asyncOperations;
    Injected<ICurrentLocation> _locationManager;
};

}  // namespace cr
