#pragma once

#include "world/camera/camera_unit.h"

namespace cr {

class CameraCalculatorAbility;

// Moves the camera's target by a velocity in every frame while a camera state holds it on, which gives a drag its
// inertia.
class CameraMoveAbility : public Ability<CameraUnit>, public IActiveAbility, public IPassiveAbility {
    REFLECTED(CameraMoveAbility, Ability<CameraUnit>)

public:
    // Metres per frame, not per second.
    Vec3 Velocity{0};

    void ChangePosition(Vec3 delta);
    void SetPosition(Vec3 position);

private:
    void Construct() override;
    void PassiveAct() override { ChangePosition(Velocity); }

    Handle<CameraCalculatorAbility> _calculator;
};

}  // namespace cr
