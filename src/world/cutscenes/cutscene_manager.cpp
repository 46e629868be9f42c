/*
 * Plays timeline directors by name from additively loaded scenes, remembering the scene and
 * director so that a later Play can reuse the scene and Dispose knows what to unload. Play closes
 * windows, loads, hides the previous director and starts the new one, in that order;
 * WaitForCutsceneEnd only watches the remembered director.
 */
#include "world/cutscenes/cutscene_manager.h"

#include "engine/animation/timeline.h"
#include "engine/scene/scene_graph.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

Task<> CutsceneManager::Play(std::string sceneName, std::string directorName, double startTime) {
    if (_director && _director->GetObject().Name() == directorName) {
        co_return;
    }
    co_await _windowManager->CloseAll();
    if (sceneName != _sceneName || !Scenes().IsLoaded(sceneName)) {
        _sceneName = sceneName;
        const std::shared_ptr<SceneLoad> load = Scenes().Load(sceneName, LoadMode::Additive);
        // The captured pointer keeps the load alive for as long as it is polled.
        co_await Until([load] { return load->IsDone(); });
    }
    if (_director) {
        _director->GetObject().SetActive(false);
    }
    TimelineDirector* director = FindDirector(directorName);
    Require(director != nullptr, "The cutscene " + sceneName + " has no director " + directorName);
    _director = director;
    director->GetObject().SetActive(true);
    director->SetTime(startTime);
    director->Play();
}

Task<> CutsceneManager::WaitForCutsceneEnd() {
    // A director that has been destroyed also ends the wait.
    co_await Until([this] { return !_director || _director->CurrentTime() >= _director->Duration(); });
}

Task<> CutsceneManager::Dispose() {
    if (_sceneName.empty()) {
        co_return;
    }
    if (_director) {
        _director->GetObject().SetActive(false);
    }
    _director = nullptr;
    // Emptying the name makes a second Dispose return at once.
    Scenes().Unload(std::exchange(_sceneName, {}));
    co_await NextFrame();
}

TimelineDirector* CutsceneManager::FindDirector(const std::string& name) {
    // Searches inactive objects too, since Play switches the director on only after finding it.
    for (TimelineDirector* director : Scenes().FindComponents<TimelineDirector>(Inactive::Include)) {
        if (director->GetObject().Name() == name) {
            return director;
        }
    }
    return nullptr;
}

}  // namespace cr
