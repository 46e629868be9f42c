/*
 * Writes the calculator's shared target: ChangePosition adds to what is there, so several calls
 * build up, while SetPosition discards it.
 */
#include "world/camera/camera_move_ability.h"

#include "world/camera/camera_calculator_ability.h"

namespace cr {

DESCRIBE(CameraMoveAbility) {}

void CameraMoveAbility::Construct() {
    _calculator = GetAbility<CameraCalculatorAbility>();
}

void CameraMoveAbility::ChangePosition(Vec3 delta) {
    _calculator->CurrentPosition += delta;
}

void CameraMoveAbility::SetPosition(Vec3 position) {
    _calculator->CurrentPosition = position;
}

}  // namespace cr
