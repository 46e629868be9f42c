/*
 * Turns the object about its local axis, at 90 degrees a second by 1.8 in a 0.02-second frame.
 */
#include "world/characters/cosmetics/rotate_object.h"

namespace cr {

DESCRIBE(RotateObject) {
    FIELD(_rotateAxis);
    FIELD(_speed);
}

void RotateObject::OnUpdate() {
    // A zero axis cannot be normalized.
    if (SqrMagnitude(_rotateAxis) == 0) {
        return;
    }
    Transform& transform = GetTransform();
    const Quat turn = glm::angleAxis(glm::radians(_speed * DeltaTime()), glm::normalize(_rotateAxis));
    transform.SetLocalRotation(transform.LocalRotation() * turn);
}

}  // namespace cr
