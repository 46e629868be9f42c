#pragma once

#include "engine/scene/component.h"
#include "world/game_unit/i_tap_listener.h"

namespace cr {

// Passes a tap on its own collider on to another object, such as the unit that the collider belongs to.
class TapProvider : public Component, public ITapListener {
    REFLECTED(TapProvider, Component)

public:
    void OnTap() override;

private:
    Handle<SceneObject> _receiver;
};

}  // namespace cr
