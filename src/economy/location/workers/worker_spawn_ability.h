#pragma once

#include <memory>
#include <string>

#include "app/saves/saved.h"
#include "framework/filters/unit_filter.h"
#include "framework/lifetime/lifetime_list.h"
#include "framework/updates/updatable.h"

namespace cr {

class Business;
class Character;
class ILocationManager;
class IObjectCreator;
class IUnitManager;
class LocationUnit;
class WorkerSpawnConfig;

// Brings the location's workers into the streets, one a cooldown, at random patrol points, until there are as many
// as the businesses allow. It counts them in a record of the location, so that after a restart those who were there
// come back at once. Nothing spawns while the ability is held off, as a battle in the streets does.
class WorkerSpawnAbility : public Ability<LocationUnit>, public IUpdatable {
    REFLECTED(WorkerSpawnAbility, Ability<LocationUnit>)

public:
    struct PersistentData {
        RECORD(PersistentData)

        // The workers after the last timed spawn; a death does not lower it.
        int CurrentWorkerCount = 0;
    };

    // The cap may have changed: a business has come, or a business's level or limit has changed.
    DisposableAction<> OnLimitChanged;

    // The start number plus the character limits of the businesses.
    int MaxWorkerCount() const;
    // Those alive now, in the order in which they came.
    const LifetimeList<Character>& Workers() const { return _workers; }

    static std::string SaveKey();

private:
    void Initialize() override;
    void OnActivated() override;
    void Dispose() override;
    void OnUpdate() override;

    void SubscribeBusinesses();
    void WarmUp();
    void SpawnWorker();

    const cr::WorkerSpawnConfig* _workerSpawnConfig = nullptr;

    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    Injected<ILocationManager> _locationManager;
    Saved<PersistentData> _persistentData;
    std::shared_ptr<UnitFilter<Business>> _businesses;  // those with a BusinessCharLimitAbility
    LifetimeList<Character> _workers;
    float _spawnTimer = 0;
    bool _isWarmUpDue = false;
    CompositeDisposable _disposable;
    CompositeDisposable _disposableBusinesses;
};

}  // namespace cr
