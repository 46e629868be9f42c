#pragma once

#include "engine/services/container.h"

namespace cr {

class ISettingManager;

// Lowers the graphics by one step for every five seconds in which too few frames were drawn. It never raises them.
class AutoChangeGraphicManager : public Object, public ITickable {
    void Tick() override;
    void Downgrade();

    Injected<ISettingManager> _settingManager;
    double _countFrame = 0;
    double _changeTime = 0;
};

}  // namespace cr
