#pragma once

#include "engine/scene/component.h"

namespace cr {

// Turns an object toward a target when it wakes, and in every frame unless it is meant to be set only once.
class LookAt : public Component {
    REFLECTED(LookAt, Component)

private:
    void OnCreated() override { Turn(); }
    void OnFrame() override;
    void Turn();

    Handle<Transform> _target;
    bool _onlyInEditor = true;
};

}  // namespace cr
