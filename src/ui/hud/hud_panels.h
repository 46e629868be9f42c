#pragma once

#include "engine/scene/component.h"

namespace cr {

// Tags the HUD's row of counters along the top of the screen.
class TopPanel : public Component {
    REFLECTED(TopPanel, Component)
};

// Tags the HUD's panel in the middle of the screen, over the city.
class MediumPanel : public Component {
    REFLECTED(MediumPanel, Component)
};

}  // namespace cr
