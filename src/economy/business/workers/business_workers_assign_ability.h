#pragma once

#include <memory>
#include <unordered_map>

#include "economy/business/business.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class Character;
class ILocationManager;
class IProgressManager;
class IUnitManager;
class Interactable;
class InteractableConfig;

// How many city workers the player has given the business, and who they are. The business hires the nearest free
// worker for each, keeps them, and hires another when one is destroyed. Only the count is saved: as the location
// spawns its workers, the business takes back as many as it had.
class BusinessWorkersAssignAbility : public Ability<Business> {
    REFLECTED(BusinessWorkersAssignAbility, Ability<Business>)

public:
    // Saved under the business's save key + "/Work".
    struct PersistentData {
        RECORD(PersistentData)

        int WorkersCount = 0;
    };

    // After every increase and every reduction, once saved.
    DisposableAction<> OnWorkersCountChanged;

    int WorkersCount() const { return _persistentData ? _persistentData->WorkersCount : 0; }
    // The usable work places of the business.
    int MaxWorkersCount() const { return _activeInteractables ? static_cast<int>(_activeInteractables->Count()) : 0; }
    bool CanAddWorker() const { return WorkersCount() < MaxWorkersCount(); }
    // In the first location a business holds its workers while it is under attack, and while the wave that its
    // guards defend against runs.
    bool CanRemoveWorker() const;
    std::string SaveKey() const { return Unit().GetSaveKey() + "/Work"; }

    // Hires the nearest free worker; nothing when there is none. Callers test CanAddWorker.
    void IncreaseWorkersCount();
    // Lets the last hired worker go. At 0 it stays 0, and still saves and tells. Callers test CanRemoveWorker.
    void ReduceWorkersCount();

private:
    void Construct() override;
    void Dispose() override;
    // The saved record, or a new one of no workers, saved at once.
    std::shared_ptr<PersistentData> GetSaveData();

    bool TryAssignNearestWorker();
    bool TryAssignWorker(Character& worker);
    bool TryReleaseWorker(Character& worker);
    void HandleFreeWorkerAdded(Character& character);
    void HandleWorkerDestroyed(Character& worker);
    bool NeedsWorkers() const;

    const InteractableConfig* _interactableType = nullptr;
    Injected<IProgressManager> _progressManager;
    Injected<ILocationManager> _locationManager;
    Injected<IUnitManager> _unitManager;

    std::shared_ptr<PersistentData> _persistentData;
    CompositeDisposable _disposable;
    // Each hired worker's destruction, so that letting one go leaves the others watched.
    std::unordered_map<ObjectId, Subscription> _workerSubscriptions;
    std::shared_ptr<UnitFilter<Interactable>> _activeInteractables;
    std::shared_ptr<UnitFilter<Character>> _freeWorkers;
    std::shared_ptr<UnitFilter<Character>> _employedWorkers;
};

}  // namespace cr
