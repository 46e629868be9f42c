#pragma once

#include "world/camera/camera_unit.h"

namespace cr {

// Lets the camera draw while it is active. A window that covers the whole world holds it off to save the drawing;
// the camera still turns touches into moves meanwhile.
class CameraActiveAbility : public Ability<CameraUnit> {
    REFLECTED(CameraActiveAbility, Ability<CameraUnit>)

    void OnActivated() override { EnableCamera(true); }
    void OnDeactivated() override { EnableCamera(false); }
    void EnableCamera(bool enabled);
};

}  // namespace cr
