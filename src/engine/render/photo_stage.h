#pragma once

#include "engine/scene/component.h"

namespace cr {

// Sets everything below its object apart from the world, with a light of its own: only a camera that is also below it
// sees it, and that camera sees nothing else. It may sit anywhere, also inside a window.
class PhotoStage : public Component {
    REFLECTED(PhotoStage, Component)
};

}  // namespace cr
