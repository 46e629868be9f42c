/*
 * Aims the object at its target's position, and does nothing when no target is set.
 */
#include "ui/scene/look_at.h"

namespace cr {

DESCRIBE(LookAt) {
    FIELD(_target);
    FIELD(_onlyInEditor);
}

void LookAt::OnFrame() {
    if (!_onlyInEditor) {
        Turn();
    }
}

void LookAt::Turn() {
    if (_target) {
        GetTransform().LookAt(_target->Position());
    }
}

}  // namespace cr
