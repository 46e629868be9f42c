#pragma once

#include <memory>

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "framework/filters/unit_filter.h"
#include "world/characters/character.h"
#include "world/characters/hospital/i_recovery_health_manager.h"

namespace cr {

class ILocationManager;
class ISceneManager;

// Keeps the number of workers in hospital across restarts. Workers are not saved one by one: once the first
// location has loaded, as many free workers as were recovering go back into recovery. Elsewhere nobody is restored.
class RecoveryHealthManager : public Object, public IRecoveryHealthManager, public IInitializableSync {
public:
    // Saved under "RecoveryHealth", which a move to the next location keeps.
    struct PersistentData {
        RECORD(PersistentData)

        int CharactersRecoveryHealthCount = 0;
    };

    int NeedRecoveryHealthCount() const override { return _data ? _data->CharactersRecoveryHealthCount : 0; }

    void Initialize() override;

private:
    void OnRecoveryChanged();
    void RestoreRecovery();

    Injected<ISceneManager> _sceneManager;
    Injected<ILocationManager> _locationManager;
    Saved<PersistentData> _data;
    std::shared_ptr<UnitFilter<Character>> _freeWorkers;
    std::shared_ptr<UnitFilter<Character>> _recoveringWorkers;
    CompositeDisposable _disposable;
};

}  // namespace cr
