#pragma once

#include "windows/hud/base_bottom_button.h"

namespace cr {

class IUnitManager;

// The HUD's garage button: flies the camera to the garage in the city, which opens the scouting map and the cars.
class GarageBottomButton : public BaseBottomButton {
    REFLECTED(GarageBottomButton, BaseBottomButton)

private:
    void OnClick() override;

    Injected<IUnitManager> _unitManager;
};

}  // namespace cr
