/*
 * Writes one label from the size of a live worker filter and the limit held by the location's
 * spawn ability. Signals from workers, businesses and the spawn ability carry no data into the
 * text: they lead to Recount, which reads the current values afresh, so their order does not
 * matter. Worker subscriptions sit in a map by instance id, so that one can be dropped alone,
 * while the filter and business listeners last as long as the panel.
 */
#include "windows/hud/workers_count_panel.h"

#include "app/formatters/currency_formatter.h"
#include "economy/business/business.h"
#include "economy/business/limits/business_char_limit_ability.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_unit.h"
#include "economy/location/workers/worker_spawn_ability.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "framework/filters/unit_manager.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"

namespace cr {

DESCRIBE(WorkersCountPanel) {
    FIELD(_workersValueText);
}

void WorkersCountPanel::OnFirstFrame() {
    _workers = NewFilter<Character>().With<CharacterWorkerAbility, SelectableAbility>().Build(_disposable);
    _businesses = NewFilter<Business>().With<BusinessCharLimitAbility>().Build(_disposableBusinesses);

    _workers->ChangedAction.AddListener(this, &WorkersCountPanel::Recount).AddTo(_disposable);
    // A worker's listener goes with the worker when it leaves the filter, so that no departed worker recounts.
    _workers->AddedAction.AddListener(this, &WorkersCountPanel::ListenToWorker).AddTo(_disposable);
    _workers->RemovedAction
        .AddListener(this,
                     [this](Character& worker) {
                         // A worker without a selection ability was never entered in the map, so a
                         // missing entry is simply passed over.
                         if (auto found = _workerSubscriptions.find(worker.GetInstanceID());
                             found != _workerSubscriptions.end()) {
                             found->second.Dispose();
                             _workerSubscriptions.erase(found);
                         }
                     })
        .AddTo(_disposable);
    for (Character& worker : *_workers) {
        ListenToWorker(worker);
    }

    _businesses->AddedAction.AddListener(this, &WorkersCountPanel::ListenToBusiness).AddTo(_disposableBusinesses);
    for (Business& business : *_businesses) {
        ListenToBusiness(business);
    }

    // The location may become ready before or after this panel, so the callback waits for a later
    // one and the lookup below takes one that is ready now. Should both bring the same location,
    // TakeLocation ignores the repeat.
    _locationWait = _unitManager->AddInitializedCallback<LocationUnit>(
        this, [this](LocationUnit& location) { TakeLocation(location); });
    if (LocationUnit* location = _unitManager->Get<LocationUnit>(); location && location->IsLifetimeInitialized()) {
        TakeLocation(*location);
    }
    // Fills the label even when no location was taken above; in that case it writes "0".
    Recount();
}

void WorkersCountPanel::OnDestroyed() {
    // These subscriptions belong to neither disposable, so they are ended one by one.
    for (auto& [worker, subscription] : _workerSubscriptions) {
        subscription.Dispose();
    }
    _workerSubscriptions.clear();
    _locationWait.Dispose();
    _disposableBusinesses.Dispose();
    _disposable.Dispose();
}

void WorkersCountPanel::TakeLocation(UnitBase& location) {
    auto* spawn = location.GetAbility<WorkerSpawnAbility>();
    // Taking the same ability twice would add a second listener for its limit and recount twice
    // for each change.
    if (!spawn || spawn == _workerSpawnAbility.Get()) {
        return;
    }
    _workerSpawnAbility = spawn;
    spawn->OnLimitChanged.AddListener(this, &WorkersCountPanel::Recount).AddTo(_disposable);
    Recount();
}

void WorkersCountPanel::ListenToWorker(Character& worker) {
    if (auto* selectable = worker.GetAbility<SelectableAbility>()) {
        // The key must be the id that the removal handler looks up, or the subscription would
        // outlive the worker's stay in the filter.
        _workerSubscriptions[worker.GetInstanceID()] =
            selectable->DeactivatorsChanged.AddListener(this, &WorkersCountPanel::Recount);
    }
}

void WorkersCountPanel::ListenToBusiness(Business& business) {
    // No null check is needed, because the filter admits only businesses with this ability.
    business.GetAbility<BusinessCharLimitAbility>()
        ->OnUpgradeChanged.AddListener(this, &WorkersCountPanel::Recount)
        .AddTo(_disposableBusinesses);
}

void WorkersCountPanel::Recount() {
    if (!_workersValueText || IsBeingDestroyed()) {
        return;
    }
    if (!_workerSpawnAbility || _workerSpawnAbility->IsBeingDestroyed()) {
        _workersValueText->SetText("0");
        return;
    }
    const std::string workers = CurrencyFormatter::ToShortCurrency(static_cast<double>(_workers->Count()));
    // Index 0 is the first location: 3 workers under a limit of 8 read "3 / 8" there and "3"
    // elsewhere, provided the formatter leaves such small numbers unshortened.
    _workersValueText->SetText(
        _locationManager->CurrentLocationIndex() == 0
            ? Format("{0} / {1}", workers, CurrencyFormatter::ToShortCurrency(_workerSpawnAbility->MaxWorkerCount()))
            : workers);
}

}  // namespace cr
