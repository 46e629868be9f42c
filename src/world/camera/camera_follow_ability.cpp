/*
 * Steps the calculator's target towards the followed object and zoom by at most speed times frame
 * time, so the pace does not hang on the frame rate.
 */
#include "world/camera/camera_follow_ability.h"

#include "engine/render/camera.h"
#include "world/camera/camera_calculator_ability.h"
#include "world/camera/camera_config.h"

namespace cr {

DESCRIBE(CameraFollowAbility) {}

void CameraFollowAbility::Initialize() {
    _calculator = GetAbility<CameraCalculatorAbility>();
}

void CameraFollowAbility::Follow(Transform& target, float zoom) {
    _target = target;
    _zoom = zoom;
}

// The zoom target is written directly, past the zoom ability's limits.
void CameraFollowAbility::PassiveAct() {
    if (!_target) {
        return;
    }
    const CameraConfig& config = *Unit().CameraConfig;
    // Steps from where the unit stands, so a position written to the target earlier is replaced,
    // not added to. At speed 10 and a frame of 0.02 s, the step is at most 0.2.
    _calculator->CurrentPosition =
        MoveTowards(Unit().GetTransform().Position(), _target->Position(), config.FollowMoveSpeed * DeltaTime());
    _calculator->CurrentZoom =
        MoveTowards(Unit().Camera->OrthographicSize, _zoom, config.FollowZoomSpeed * DeltaTime());
}

}  // namespace cr
