#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/component.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class Business;
class Character;
class ILocationManager;
class IUnitManager;
class Label;
class WorkerSpawnAbility;

// The HUD's count of the city's workers who can be picked; on the first location it also shows how many the
// businesses allow. Until the location's worker spawning is known it shows "0".
class WorkersCountPanel : public Component {
    REFLECTED(WorkersCountPanel, Component)

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void TakeLocation(UnitBase& location);
    void ListenToWorker(Character& worker);
    void ListenToBusiness(Business& business);
    void Recount();

    Handle<Label> _workersValueText;
    Injected<IUnitManager> _unitManager;
    Injected<ILocationManager> _locationManager;
    std::shared_ptr<UnitFilter<Character>> _workers;  // with CharacterWorkerAbility and SelectableAbility
    CompositeDisposable _disposable;
    Handle<WorkerSpawnAbility> _workerSpawnAbility;
    std::shared_ptr<UnitFilter<Business>> _businesses;  // with BusinessCharLimitAbility
    CompositeDisposable _disposableBusinesses;
    std::unordered_map<ObjectId, Subscription> _workerSubscriptions;  // the selection of each worker in the filter
    Subscription _locationWait;
};

}  // namespace cr
