#pragma once

#include "engine/core/disposable.h"
#include "engine/services/container.h"
#include "engine/services/injected.h"

namespace cr {

class ISceneManager;
class ISettingManager;

// Lowers the graphics by one step for every five seconds in which too few frames were drawn. It never raises them.
// Only the city in play is measured: each location that finishes loading starts the count afresh after a few
// seconds, so that the loading screen and the settling of a new scene never pass for a slow machine.
class AutoChangeGraphicManager : public Object, public ITickable, public IInitializable {
public:
    void Initialize() override;
    void Tick() override;

private:
    void Downgrade();

    Injected<ISettingManager> _settingManager;
    Injected<ISceneManager> _sceneManager;
    CompositeDisposable _disposable;
    bool _isInPlay = false;
    double _settleTime = 0;
    double _countFrame = 0;
    double _changeTime = 0;
};

}  // namespace cr
