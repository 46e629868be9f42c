#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace cr {

// The scenes of one location, by their names below content/scenes/.
class SceneConfig : public Asset {
    REFLECTED(SceneConfig, Asset)

public:
    std::string MainScene;
    // Loaded beside the main scene, in this order.
    std::vector<std::string> AdditionalScenes;
    // The scene that takes new root objects once the set is active.
    std::string ActiveScene;

    void Validate() const override;
};

// The scene sets that are no location's.
class SceneList : public Asset {
    REFLECTED(SceneList, Asset)

public:
    const SceneConfig* BootScene = nullptr;
    const SceneConfig* OpeningScene = nullptr;
};

}  // namespace cr
