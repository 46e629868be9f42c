/*
 * Describes the fields of the scene sets and checks that every scene a location names has a
 * template.
 */
#include "app/scenes/scene_config.h"

#include <algorithm>

#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(SceneConfig) {
    FIELD(MainScene).Required();
    FIELD(AdditionalScenes);
    FIELD(ActiveScene).Required();
}

DESCRIBE(SceneList) {
    FIELD(BootScene);
    FIELD(OpeningScene);
}

void SceneConfig::Validate() const {
    for (const std::string& scene : AdditionalScenes) {
        Require(GameContent().HasTemplate("scenes/" + scene), "There is no scene " + scene);
    }
    Require(GameContent().HasTemplate("scenes/" + MainScene), "There is no scene " + MainScene);
    // SceneManager::Activate makes this scene active after loading only the set, so it must be one
    // of the set.
    Require(ActiveScene == MainScene || std::ranges::find(AdditionalScenes, ActiveScene) != AdditionalScenes.end(),
            "The active scene " + ActiveScene + " is not one of the set");
}

}  // namespace cr
