#include "world/characters/cosmetics/rotate_ability.h"

namespace cr {
namespace {

// Below this squared length a direction gives no aim.
constexpr float NoDirection = 9.99999944e-11f;

// Turns the transform a share of the way towards the aim that the direction gives, and keeps the aim.
void TurnTowards(Transform& transform, Quat& targetRotation, Vec3 direction, Vec3 extraDegrees, float speed) {
    direction = ClampMagnitude(direction, 1);
    if (SqrMagnitude(direction) >= NoDirection) {
        targetRotation = LookRotation(direction) * Euler(extraDegrees);
    }
    transform.SetRotation(Slerp(transform.Rotation(), targetRotation, std::min(DeltaTime() * speed, 1.0f)));
}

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
    TurnTowards(Unit().GetTransform(), _targetRotation, direction, extraDegrees, _rotateSpeed);
}

DESCRIBE(RotateObjectsAbility) {
    FIELD(_objects);
    FIELD(_rotateSpeed);
}

void RotateObjectsAbility::Initialize() {
    _targetRotation = Unit().GetTransform().Rotation();
}

void RotateObjectsAbility::Rotate(Vec3 direction, Vec3 extraDegrees) {
    if (!IsActive()) {
        return;
    }
    // One aim serves every part: the direction is the same for all of them.
    const Quat aim = _targetRotation;
    for (Transform* object : _objects) {
        if (object) {
            _targetRotation = aim;
            TurnTowards(*object, _targetRotation, direction, extraDegrees, _rotateSpeed);
        }
    }
}

}  // namespace cr
