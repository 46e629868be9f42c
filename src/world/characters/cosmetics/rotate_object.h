#pragma once

#include "engine/scene/component.h"
#include "framework/updates/updatable.h"

namespace cr {

// Spins its object about its own position while it is enabled: a fan, a wheel, a sign.
class RotateObject : public Component, public IUpdatable {
    REFLECTED(RotateObject, Component)

private:
    void OnEnabled() override { EnableUpdates(); }
    void OnDisabled() override { DisableUpdates(); }
    void OnUpdate() override;

    Vec3 _rotateAxis{0, 1, 0};  // whole numbers, as content writes them
    float _speed = 90;          // degrees a second
};

}  // namespace cr
