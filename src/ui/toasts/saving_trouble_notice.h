#pragma once

#include "engine/core/disposable.h"
#include "engine/services/container.h"
#include "engine/services/injected.h"

namespace cr {

class IProgressContainer;
class ISceneManager;
class ISystemMessageManager;

// Tells the player, in a toast once the city is in play, that progress cannot be kept while the disk refuses the
// saves or the preferences. Once for each time the saving stops; the store keeps trying by itself.
class SavingTroubleNotice : public Object, public ITickable, public IInitializable {
public:
    void Initialize() override;
    void Tick() override;

private:
    Injected<IProgressContainer> _progressContainer;
    Injected<ISceneManager> _sceneManager;
    Injected<ISystemMessageManager> _systemMessageManager;
    CompositeDisposable _disposable;
    bool _isInPlay = false;
    bool _isTold = false;
};

}  // namespace cr
