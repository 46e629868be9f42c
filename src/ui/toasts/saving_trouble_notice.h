#pragma once

#include "engine/core/disposable.h"
#include "engine/services/container.h"
#include "engine/services/injected.h"

namespace cr {

class IProgressContainer;
class ISceneManager;
class ISystemMessageManager;
class IWindowManager;

// Tells the player, in a toast once the city is in play and no window is open, that progress cannot be kept while
// the disk refuses the saves or the preferences. Once for each time the saving stops; the store keeps trying by
// itself.
class SavingTroubleNotice : public Object, public ITickable, public IInitializable {
public:
    void Initialize() override;
    void Tick() override;

private:
    Injected<IProgressContainer> _progressContainer;
    Injected<ISceneManager> _sceneManager;
    Injected<ISystemMessageManager> _systemMessageManager;
    Injected<IWindowManager> _windowManager;
    CompositeDisposable _disposable;
    bool _isInPlay = false;
    bool _isTold = false;
    double _quietSince = 0;  // since when the city has been in play without a window
};

}  // namespace cr
