#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

// Turns a decoration for as long as it is switched on: by Target times 15 degrees every Duration seconds.
class RotationAnim : public Component {
    REFLECTED(RotationAnim, Component)

public:
    float Duration = 3;
    Vec3 Target{0, 0, 1};

    // Starts again from no rotation, for a Duration that has been changed.
    void HandleDurationChanged();

private:
    void OnEnabled() override { HandleDurationChanged(); }
    void OnDisabled() override { _tween.Kill(); }

    Tween _tween;
};

}  // namespace cr
