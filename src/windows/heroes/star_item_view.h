#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace cr {

class HeroItem;

// One star of a hero's rating, drawn as a row of its parts.
class StarItemView : public Component {
    REFLECTED(StarItemView, Component)

public:
    // Switches the first `count` parts on or off; the others stay as they are.
    void ActiveParts(int count, bool isActive);

    // Whole stars full, the next one lit as far as its parts go, the rest dark.
    static void ShowStars(const std::vector<Handle<StarItemView>>& cells, const HeroItem& hero);

private:
    void OnCreated() override;

    std::vector<Handle<SceneObject>> starParts;
};

}  // namespace cr
