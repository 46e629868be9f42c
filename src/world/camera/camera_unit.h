#pragma once

#include "framework/units/unit.h"

namespace cr {

class Camera;
class CameraConfig;

// The player's eye over the city: a pivot on the ground, turned to the location, with the tilted camera as its child.
// Its abilities move the pivot and set the camera's zoom; exactly one lives in a location.
class CameraUnit : public Unit<CameraUnit> {
    REFLECTED(CameraUnit, Unit<CameraUnit>)

public:
    Handle<cr::Camera> Camera;
    const cr::CameraConfig* CameraConfig = nullptr;
};

}  // namespace cr
