#pragma once

#include "world/camera/camera_unit.h"

namespace cr {

class CameraCalculatorAbility;

// Chases a moving object at steady speeds of move and zoom, while the player keeps control of the camera.
class CameraFollowAbility : public Ability<CameraUnit>, public IPassiveAbility {
    REFLECTED(CameraFollowAbility, Ability<CameraUnit>)

public:
    // Starts following, or turns to another object. Following stops by itself when the object is destroyed.
    void Follow(Transform& target, float zoom);
    void Stop() { _target = nullptr; }

private:
    void Initialize() override;
    void PassiveAct() override;

    Handle<CameraCalculatorAbility> _calculator;
    Handle<Transform> _target;
    float _zoom = 0;
};

}  // namespace cr
