/*
 * Switches the unit's camera on and off along with the ability itself, and does nothing when the
 * unit has no camera.
 */
#include "world/camera/camera_active_ability.h"

#include "engine/render/camera.h"

namespace cr {

DESCRIBE(CameraActiveAbility) {}

void CameraActiveAbility::EnableCamera(bool enabled) {
    if (Unit().Camera) {
        Unit().Camera->SetEnabled(enabled);
    }
}

}  // namespace cr
