#include "world/characters/cosmetics/rotate_ability.h"

namespace cr {
namespace {

// Below this squared length a direction gives no aim.
constexpr float NoDirection = 9.99999944e-11f;

}  // namespace

DESCRIBE(RotateAbility) {
    FIELD(_rotateSpeed);
}

void RotateAbility::Initialize() {
    _targetRotation = Unit().GetTransform().Rotation();
}

void RotateAbility::Rotate(Vec3 direction, Vec3 extraDegrees) {
    if (!IsActive()) {
        return;
    }
    direction = ClampMagnitude(direction, 1);
    if (SqrMagnitude(direction) >= NoDirection) {
        _targetRotation = LookRotation(direction) * Euler(extraDegrees);
    }
    Transform& transform = Unit().GetTransform();
    transform.SetRotation(Slerp(transform.Rotation(), _targetRotation, std::min(DeltaTime() * _rotateSpeed, 1.0f)));
}

}  // namespace cr
