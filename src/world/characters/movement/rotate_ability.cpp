/*
 * Eases the character's rotation towards a remembered target, one share per call.
 */
#include "world/characters/movement/rotate_ability.h"

#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(RotateAbility) {
    FIELD(_rotateSpeed);
}

void RotateAbility::Rotate(Vec3 direction, Vec3 extra) {
    if (!IsActive()) {
        return;
    }
    direction = ClampMagnitude(direction, 1);
    if (SqrMagnitude(direction) >= 9.99999944e-11f) {
        _targetRotation = LookRotation(direction) * Euler(extra);
    }
    Transform& transform = Unit().GetTransform();
    // At a rate of 12, a frame of 0.05 s covers 0.6 of the remaining turn; the cap prevents
    // overshooting.
    const float share = std::min(DeltaTime() * _rotateSpeed, 1.0f);
    transform.SetRotation(glm::normalize(glm::slerp(transform.Rotation(), _targetRotation, share)));
}

}  // namespace cr
