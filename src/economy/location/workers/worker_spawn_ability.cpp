/*
 * Keeps the location's workers topped up to a cap that is worked out anew from the businesses at
 * each query. Initialize loads the saved count and starts the updates, the first activation after
 * it brings the saved workers back, and from then on OnUpdate adds one per cooldown and saves the
 * new count. Both ways go through SpawnWorker, which fills the list that is compared with the cap,
 * while the disposed callback takes lost workers out of it. OnLimitChanged only tells listeners;
 * the spawning itself reads the cap afresh.
 */
#include "economy/location/workers/worker_spawn_ability.h"

#include <algorithm>

#include "app/lifecycle/i_object_creator.h"
#include "app/utilities/collection_extensions.h"
#include "economy/business/business_extensions.h"
#include "economy/business/limits/business_char_limit_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_unit.h"
#include "economy/location/workers/worker_spawn_config.h"
#include "economy/location/world/location_navigation_ability.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/filters/unit_manager.h"
#include "world/characters/character.h"

namespace cr {

DESCRIBE(WorkerSpawnAbility::PersistentData) {
    FIELD(CurrentWorkerCount);
}

DESCRIBE(WorkerSpawnAbility) {
    FIELD(_workerSpawnConfig).Required();
}

// At location index 0 the filtered businesses count, by their ability's own limit; at any other
// index every Business goes through BusinessExtensions. A start count of 2 with limits of 3 and 4
// gives 9. Until Initialize has built the filter, index 0 yields the start count alone.
int WorkerSpawnAbility::MaxWorkerCount() const {
    int limits = 0;
    if (_locationManager->CurrentLocationIndex() != 0) {
        for (const Business& business : _unitManager->GetUnits<Business>()) {
            limits += BusinessExtensions::GetCharacterLimit(business);
        }
    } else if (_businesses) {
        for (const Business& business : *_businesses) {
            limits += business.GetAbility<BusinessCharLimitAbility>()->CharLimit();
        }
    }
    return _workerSpawnConfig->StartWorkersCount + limits;
}

std::string WorkerSpawnAbility::SaveKey() {
    return ILocationManager::SaveKey() + "/Workers";
}

void WorkerSpawnAbility::Initialize() {
    Base::Initialize();
    _persistentData.Load(SaveKey());
    _unitManager->AddDisposedCallback<Character>(this, [this](Character& character) { _workers.Remove(character); })
        .AddTo(_disposable);
    _businesses = NewFilter<Business>().With<BusinessCharLimitAbility>().Build(_disposable);
    _businesses->AddedAction
        .AddListener(this,
                     [this](Business&) {
                         SubscribeBusinesses();
                         OnLimitChanged.Invoke();
                     })
        .AddTo(_disposable);
    SubscribeBusinesses();
    // The cap depends on the index, so timed spawning stops as soon as the index changes.
    _locationManager->OnLocationIndexChanged.AddListener(this, [this] { DisableUpdates(); }).AddTo(_disposable);
    // Held until the first activation, so that later ones do not bring the saved workers back a
    // second time.
    _isWarmUpDue = true;
    EnableUpdates();
}

void WorkerSpawnAbility::OnActivated() {
    // The workers who were there come back as soon as the streets are open to them.
    if (std::exchange(_isWarmUpDue, false)) {
        WarmUp();
    }
}

void WorkerSpawnAbility::Dispose() {
    _disposableBusinesses.Dispose();
    _disposable.Dispose();
    DisableUpdates();
}

void WorkerSpawnAbility::OnUpdate() {
    // The timer stands still while the location is full or the ability inactive, and goes on from
    // where it stopped.
    if (!IsActive() || static_cast<int>(_workers.Count()) >= MaxWorkerCount()) {
        return;
    }
    _spawnTimer += DeltaTime();
    if (_spawnTimer < _workerSpawnConfig->SpawnCooldown) {
        return;
    }
    _spawnTimer = 0;
    SpawnWorker();
    // Taken from the list rather than counted up, so earlier deaths show here and a spawn that
    // found no point adds nothing.
    _persistentData->CurrentWorkerCount = static_cast<int>(_workers.Count());
    _persistentData.Save();
}

void WorkerSpawnAbility::SubscribeBusinesses() {
    // Dropping the old subscriptions first keeps a business from being heard twice when a newcomer
    // makes this run again.
    _disposableBusinesses.Dispose();
    for (Business& business : *_businesses) {
        business.GetAbility<BusinessCharLimitAbility>()
            ->OnUpgradeChanged.AddListener(this, [this] { OnLimitChanged.Invoke(); })
            .AddTo(_disposableBusinesses);
        if (auto* upgrade = business.GetAbility<BusinessUpgradeAbility>()) {
            upgrade->OnLevelChanged.AddListener(this, [this] { OnLimitChanged.Invoke(); }).AddTo(_disposableBusinesses);
        }
    }
}

void WorkerSpawnAbility::WarmUp() {
    // No more come back than the streets hold, however many a record changed by hand asks for.
    const int count = std::min(_persistentData->CurrentWorkerCount, MaxWorkerCount());
    if (count < _persistentData->CurrentWorkerCount) {
        Log::Warning(Format("The saved {0} workers are more than the {1} that the location holds",
                            _persistentData->CurrentWorkerCount, count));
    }
    for (int i = 0; i < count; ++i) {
        SpawnWorker();
    }
    // Away from index 0 one more comes at once if there is room: with 3 saved and a cap of 5, 4
    // appear. The record stays at 3 until the next timed spawn.
    if (_locationManager->CurrentLocationIndex() != 0 && static_cast<int>(_workers.Count()) < MaxWorkerCount()) {
        SpawnWorker();
    }
}

void WorkerSpawnAbility::SpawnWorker() {
    const auto* navigation = Unit().GetAbility<LocationNavigationAbility>();
    std::vector<Transform*> points;
    for (Transform* point : navigation ? navigation->PatrolWayPoints : std::vector<Handle<Transform>>{}) {
        if (point) {
            points.push_back(point);
        }
    }
    if (points.empty()) {
        Log::Error("Workers need a patrol point to appear at");
        return;
    }
    const Transform& point = *CollectionExtensions::RandomOne(points);
    Character& worker =
        _objectCreator->Instantiate(*_workerSpawnConfig->CharacterPrefab, &GetTransform(), point.Position());
    // Named before it joins the list, so the first is Worker 0.
    worker.GetObject().SetName(Format("Worker {0}", _workers.Count()));
    _workers.Add(worker);
}

}  // namespace cr
