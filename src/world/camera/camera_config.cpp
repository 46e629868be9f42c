/*
 * Registers the settings of the world camera for reflection, with the prefab alone marked
 * optional. The include of the camera unit completes the type that the header only declares.
 */
#include "world/camera/camera_config.h"

#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(CameraConfig) {
    FIELD(Prefab).Optional();
    FIELD(MoveSensitivity);
    FIELD(ZoomSensitivity);
    FIELD(Attenuation);
    FIELD(FocusDuration);
    FIELD(ZoomBorder);
    FIELD(MinZoom);
    FIELD(MinFocusZoom);
    FIELD(MaxZoom);
    FIELD(MaxZoomBounceSpeed);
    FIELD(MaxZoomBounceBorder);
    FIELD(ZoomInterpolationSpeed);
    FIELD(DragInterpolationSpeed);
    FIELD(FollowMoveSpeed);
    FIELD(FollowZoomSpeed);
}

}  // namespace cr
