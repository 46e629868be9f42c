/*
 * Keeps a saved number of wanted workers and tries to have that many characters employed at the
 * business. The wanted number changes only through IncreaseWorkersCount and ReduceWorkersCount;
 * the employed ones are counted live by a filter, so the two can differ for a while. NeedsWorkers
 * compares them, and the gap is filled when a free worker appears or an employed one is destroyed.
 * Construct must run first, because the other methods use its filters and save data.
 */
#include "economy/business/workers/business_workers_assign_ability.h"

#include <algorithm>
#include <vector>

#include "app/saves/i_progress_manager.h"
#include "economy/business/workers/workers_extensions.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_unit.h"
#include "framework/filters/unit_manager.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/battles/business_deffence_zone_ability.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"
#include "world/characters/hospital/recovery_health_marker.h"
#include "world/characters/interactables/interactable.h"
#include "world/characters/interactables/interactable_config.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {

DESCRIBE(BusinessWorkersAssignAbility::PersistentData) {
    FIELD(WorkersCount);
}

DESCRIBE(BusinessWorkersAssignAbility) {
    FIELD(_interactableType).Required();
}

void BusinessWorkersAssignAbility::Construct() {
    // Later changes are made in this object and saved by key alone, so it must be changed in place
    // and not replaced.
    _persistentData = GetSaveData();
    const Business* business = &Unit();
    _activeInteractables =
        NewFilter<Interactable>()
            .With<InteractableActiveAbility>()
            .WithAdditionalRule([business, kind = _interactableType](Interactable& place) {
                return InteractableExtensions::BusinessConfigEquals(place, business->BusinessConfig) &&
                       InteractableExtensions::InteractableConfigEquals(place, kind);
            })
            .Build(_disposable);
    // Recovering characters are not free, so one who loses RecoveryHealthMarker enters this filter
    // then and can be assigned. The employed filter below does not exclude the marker, so a
    // recovering employee still fills a post.
    _freeWorkers = NewFilter<Character>()
                       .With<CharacterWorkerAbility>()
                       .Without<CharacterEmployedAbility, CharacterDestroyedAbility, RecoveryHealthMarker>()
                       .Build(_disposable);
    _employedWorkers = NewFilter<Character>()
                           .With<CharacterWorkerAbility, CharacterEmployedAbility>()
                           .Without<CharacterDestroyedAbility>()
                           .WithAdditionalRule([business](Character& worker) {
                               const auto* employed = worker.GetAbility<CharacterEmployedAbility>();
                               return employed && employed->Business == business;
                           })
                           .Build(_disposable);
    // Attached last because the handler reads both the free and the employed filter.
    _freeWorkers->AddedAction.AddListener(this, &BusinessWorkersAssignAbility::HandleFreeWorkerAdded)
        .AddTo(_disposable);
}

std::shared_ptr<BusinessWorkersAssignAbility::PersistentData> BusinessWorkersAssignAbility::GetSaveData() {
    return _progressManager->Get<PersistentData>(SaveKey());
}

void BusinessWorkersAssignAbility::Dispose() {
    _disposable.Dispose();
    // These subscriptions are kept per worker, outside _disposable, so that one can be dropped
    // when its worker is released. They therefore have to be disposed of here separately.
    for (auto& [_, subscription] : _workerSubscriptions) {
        subscription.Dispose();
    }
    _workerSubscriptions.clear();
}

bool BusinessWorkersAssignAbility::CanRemoveWorker() const {
    // Only the location with index 0 holds workers back: at an attack target throughout, and in a
    // defence zone while the battle is active. ReduceWorkersCount does not check this itself, so
    // callers should ask here first.
    if (_locationManager->CurrentLocationIndex() == 0) {
        if (Unit().HasAbility<BusinessAttackTargetAbility>()) {
            return false;
        }
        const auto* location = _unitManager->Get<LocationUnit>();
        const auto* battle = location ? location->GetAbility<BaseBattleAbility>() : nullptr;
        if (Unit().HasAbility<BusinessDeffenceZoneAbility>() && battle && battle->BattleActive()) {
            return false;
        }
    }
    return WorkersCount() > 0;
}

void BusinessWorkersAssignAbility::IncreaseWorkersCount() {
    // The count rises only after a worker has really been assigned, so a failed attempt leaves the
    // save and the listeners untouched.
    if (_freeWorkers->Count() == 0 || !TryAssignNearestWorker()) {
        return;
    }
    ++_persistentData->WorkersCount;
    _progressManager->Save(SaveKey());
    OnWorkersCountChanged.Invoke();
}

void BusinessWorkersAssignAbility::ReduceWorkersCount() {
    // The count must drop before the worker is released, because a freed worker can come back
    // through HandleFreeWorkerAdded. Going from 3 to 2, the two who remain meet a count of 2 and
    // nobody is needed; with the count still at 3 the freed worker could be hired again at once.
    if (_persistentData->WorkersCount > 0) {
        --_persistentData->WorkersCount;
    }
    _progressManager->Save(SaveKey());
    // The last worker in the filter is picked during the walk and released after it, as releasing
    // changes the filter's contents.
    Character* last = nullptr;
    for (Character& worker : *_employedWorkers) {
        last = &worker;
    }
    if (last) {
        TryReleaseWorker(*last);
    }
    OnWorkersCountChanged.Invoke();
}

bool BusinessWorkersAssignAbility::TryAssignNearestWorker() {
    std::vector<Character*> workers;
    for (Character& worker : *_freeWorkers) {
        workers.push_back(&worker);
    }
    if (workers.empty()) {
        return false;
    }
    const Vec3 here = Unit().GetTransform().Position();
    const auto distance = [here](const Character* worker) {
        const Vec3 offset = worker->Position() - here;
        // The squared distance sorts the same as the distance and saves the root: an offset of (3,
        // 0, 4) gives 25. The stable sort leaves equally distant workers in filter order.
        return glm::dot(offset, offset);
    };
    std::ranges::stable_sort(workers, {}, distance);
    return TryAssignWorker(*workers.front());
}

bool BusinessWorkersAssignAbility::TryAssignWorker(Character& worker) {
    // Refuses a worker who is already employed, so nobody is moved from one post to another here.
    if (WorkersExtensions::IsEmployed(worker)) {
        return false;
    }
    WorkersExtensions::Employ(worker, Unit());
    _workerSubscriptions[worker.GetInstanceID()] =
        worker.OnCharacterDestroy.AddListener(this, &BusinessWorkersAssignAbility::HandleWorkerDestroyed);
    return true;
}

bool BusinessWorkersAssignAbility::TryReleaseWorker(Character& worker) {
    // Checks that the worker is employed, not by which business, so callers must pass one of this
    // business's own.
    if (!WorkersExtensions::IsEmployed(worker)) {
        return false;
    }
    WorkersExtensions::Unemploy(worker);
    if (const auto found = _workerSubscriptions.find(worker.GetInstanceID()); found != _workerSubscriptions.end()) {
        found->second.Dispose();
        _workerSubscriptions.erase(found);
    }
    return true;
}

bool BusinessWorkersAssignAbility::NeedsWorkers() const {
    // With 3 wanted and 2 employed this holds as soon as one worker is free. With nobody free it
    // is false, and the gap waits for HandleFreeWorkerAdded.
    return static_cast<int>(_employedWorkers->Count()) < WorkersCount() && _freeWorkers->Count() > 0;
}

void BusinessWorkersAssignAbility::HandleFreeWorkerAdded(Character& character) {
    // Also restores the staff from a save: with a saved count of 3 and nobody employed, the
    // workers who become free are taken until three are employed.
    if (WorkersExtensions::IsWorker(character) && NeedsWorkers()) {
        TryAssignWorker(character);
    }
}

void BusinessWorkersAssignAbility::HandleWorkerDestroyed(Character& worker) {
    if (const auto found = _workerSubscriptions.find(worker.GetInstanceID()); found != _workerSubscriptions.end()) {
        found->second.Dispose();
        _workerSubscriptions.erase(found);
    }
    // WorkersCount is not lowered when a worker is destroyed, so the post stays open. The nearest
    // free worker takes it now, or a later arrival does.
    if (WorkersExtensions::IsEmployed(worker) && NeedsWorkers()) {
        TryAssignNearestWorker();
    }
}

}  // namespace cr
