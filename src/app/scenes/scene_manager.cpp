/*
 * Starts the loads of a scene set, keeps their operations, and lets two tasks wait on them. Start
 * replaces the former list, LoadingTask waits until each load is ready, and Activate releases
 * them, waits for the end and then sets the active scene.
 */
#include "app/scenes/scene_manager.h"

#include <algorithm>

#include "app/scenes/i_current_location.h"
#include "app/scenes/scene_config.h"
#include "engine/frame/engine.h"

namespace cr {
namespace {

// Where a load whose activation is held back stops.
constexpr float ReadyProgress = 0.9f;

}  // namespace

void SceneManager::Unload(const std::string& name) {
    if (Scenes().IsLoaded(name)) {
        Scenes().Unload(name);
    }
}

void SceneManager::ReloadGameScene() {
    // Leaves _currentScene and the operations alone, so TryLoad still takes the former set as
    // current.
    Scenes().Load(_locationManager->GetCurrentSceneConfig().MainScene, LoadMode::Single);
}

void SceneManager::TryLoad(const SceneConfig& sceneConfig, bool allowSceneActivation) {
    // Compares addresses, not contents. The pointer is kept, so the config must outlive its use
    // here.
    if (&sceneConfig != _currentScene) {
        Start(sceneConfig, allowSceneActivation, false);
    }
}

void SceneManager::Load(const SceneConfig& sceneConfig, bool allowSceneActivation) {
    Start(sceneConfig, allowSceneActivation, true);
}

void SceneManager::Start(const SceneConfig& sceneConfig, bool allowSceneActivation, bool reloadsLoaded) {
    _currentScene = &sceneConfig;
    _asyncOperations.clear();
    if (sceneConfig.AdditionalScenes.empty()) {
        LoadScene(sceneConfig.MainScene, LoadMode::Single, allowSceneActivation, reloadsLoaded);
        return;
    }
    // The main scene replaces the old ones at once, so that the additional ones have a place to arrive in.
    LoadScene(sceneConfig.MainScene, LoadMode::Single, true, reloadsLoaded);
    for (const std::string& scene : sceneConfig.AdditionalScenes) {
        LoadScene(scene, LoadMode::Additive, allowSceneActivation, reloadsLoaded);
    }
}

void SceneManager::LoadScene(const std::string& name, LoadMode mode, bool allowSceneActivation, bool reloadsLoaded) {
    if (!reloadsLoaded && Scenes().IsLoaded(name)) {
        // A skipped scene adds no operation. If all are skipped the list is empty, and both waits
        // count as met.
        return;
    }
    _asyncOperations.push_back(Scenes().Load(name, mode, allowSceneActivation));
}

Task<> SceneManager::LoadingTask() {
    co_await Until([this] { return IsEveryLoadReady(); });
}

Task<> SceneManager::Activate() {
    for (const std::shared_ptr<SceneLoad>& operation : _asyncOperations) {
        operation->AllowActivation();
    }
    // The active scene is set only after this wait, when the scene it names has been loaded.
    co_await Until([this] { return IsEveryLoadDone(); });
    if (_currentScene) {
        Scenes().SetActiveScene(_currentScene->ActiveScene);
    }
}

bool SceneManager::IsEveryLoadReady() const {
    return std::ranges::all_of(_asyncOperations,
                               [](const auto& operation) { return operation->Progress() >= ReadyProgress; });
}

bool SceneManager::IsEveryLoadDone() const {
    return std::ranges::all_of(_asyncOperations, [](const auto& operation) { return operation->IsDone(); });
}

}  // namespace cr
