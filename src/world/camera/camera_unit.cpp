/*
 * Describes the unit's camera and config fields; only the config is required.
 */
#include "world/camera/camera_unit.h"

#include "engine/render/camera.h"
#include "world/camera/camera_config.h"

namespace cr {

DESCRIBE(CameraUnit) {
    FIELD(Camera);
    FIELD(CameraConfig).Required();
}

}  // namespace cr
