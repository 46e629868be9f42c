#pragma once

#include "engine/scene/component.h"

namespace cr {

// The root of a block of UI that IUIManager keeps by its class.
class UIGroup : public Component {
    REFLECTED(UIGroup, Component)
};

class CameraUIGroup : public UIGroup {
    REFLECTED(CameraUIGroup, UIGroup)
};

}  // namespace cr
