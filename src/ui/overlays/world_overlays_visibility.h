#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/services/injected.h"

namespace cr {

class CanvasGroup;
class IUnitManager;

// Keeps the overlays of the world out of sight and out of reach while the world's camera draws nothing, as it does
// behind a window that covers the whole city: a label or a timer over a building that is not drawn would float over
// nothing. They keep out of sight as well while a layer that it names holds something, such as the Don's dialogue,
// which dims the city and talks over it.
class WorldOverlaysVisibility : public Component {
    REFLECTED(WorldOverlaysVisibility, Component)

private:
    void OnLateFrame() override;

    Injected<IUnitManager> _unitManager;
    Handle<CanvasGroup> _group;
    std::vector<Handle<SceneObject>> _hiddenUnder;
};

}  // namespace cr
