/*
 * Script steps that switch abilities of businesses on or off, or wait until a business, worker or
 * hero reaches a wanted state. The switching steps take their targets from SelectedBusinesses, act
 * on them at once and then give up one frame. The waits on a business first run FindBusiness,
 * which leaves the live unit in _business, and then test its state until it fits. The worker waits
 * start from a processor variable instead, and the hero wait listens for level changes.
 */
#include "scripting/instructions/business_instructions.h"

#include <algorithm>

#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/tap_handle_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/representation/business_preview_ability.h"
#include "economy/business/representation/business_representation_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "engine/core/log.h"
#include "framework/filters/unit_manager.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "scripting/processor/yield_instruction_processor.h"
#include "world/characters/character.h"
#include "world/characters/interactables/interactable.h"
#include "world/characters/interactables/providers/interactable_providers.h"
#include "world/characters/interactables/tasks/move_task.h"

namespace cr {
namespace {

// The business itself is the deactivator, so that an off and an on step cancel out and two offs count as one.
template <class A>
void Switch(const std::vector<Business*>& businesses, bool on) {
    for (Business* business : businesses) {
        // A business without the ability is passed over, so a mixed selection is fine.
        if (A* ability = business->GetAbility<A>()) {
            if (on) {
                ability->RemoveDeactivator(business);
            } else {
                ability->AddDeactivator(business);
            }
        }
    }
}

}  // namespace

DESCRIBE(BusinessSwitchInstruction) {
    FIELD(businessConfigs);
}

std::vector<Business*> BusinessSwitchInstruction::SelectedBusinesses() const {
    std::vector<Business*> selected;
    for (Business& business : _unitManager->GetUnits<Business>()) {
        // An empty list selects every live business. With A and B listed and A and C live, only A
        // is returned.
        if (businessConfigs.empty() ||
            std::ranges::find(businessConfigs, business.BusinessConfig) != businessConfigs.end()) {
            selected.push_back(&business);
        }
    }
    return selected;
}

DESCRIBE(ActivateBusinessRepresentationAbility) {}

Routine ActivateBusinessRepresentationAbility::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine ActivateBusinessRepresentationAbility::Act() {
    // The selection holds plain pointers, so it is used up before the co_await; kept across a
    // frame, it could point to a business that is gone.
    Switch<BusinessRepresentationAbility>(SelectedBusinesses(), true);
    co_await NextFrame();
}

DESCRIBE(DeactivateBusinessRepresentationAbility) {}

Routine DeactivateBusinessRepresentationAbility::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine DeactivateBusinessRepresentationAbility::Act() {
    Switch<BusinessRepresentationAbility>(SelectedBusinesses(), false);
    co_await NextFrame();
}

DESCRIBE(ActivateBusinessTapHandleAbility) {}

Routine ActivateBusinessTapHandleAbility::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine ActivateBusinessTapHandleAbility::Act() {
    Switch<business::TapHandleAbility>(SelectedBusinesses(), true);
    co_await NextFrame();
}

DESCRIBE(DeactivateBusinessTapHandleAbility) {}

Routine DeactivateBusinessTapHandleAbility::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine DeactivateBusinessTapHandleAbility::Act() {
    Switch<business::TapHandleAbility>(SelectedBusinesses(), false);
    co_await NextFrame();
}

DESCRIBE(ChangeActiveBusinessBuildingZone) {
    FIELD(IsActive);
}

Routine ChangeActiveBusinessBuildingZone::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine ChangeActiveBusinessBuildingZone::Act() {
    for (Business* business : SelectedBusinesses()) {
        if (auto* preview = business->GetAbility<BusinessPreviewAbility>()) {
            preview->ChangeActiveBuildingZone(IsActive);
        }
    }
    co_await NextFrame();
}

DESCRIBE(BusinessWaitInstruction) {
    FIELD(businessConfig).Required();
}

Routine BusinessWaitInstruction::FindBusiness() {
    _business = BusinessExtensions::TryGetBusiness(*_unitManager, businessConfig);
    // A business already in the world skips the subscription, and the step goes straight on.
    if (!_business) {
        // A run that was cut short may have left its listener behind; it goes before a new one is
        // added.
        _initialized.Dispose();
        // Units of other configs are ignored, so the wait below goes on until the matching
        // business is initialized.
        _initialized = _unitManager->AddInitializedCallback<Business>(this, [this](Business& business) {
            if (business.BusinessConfig == businessConfig) {
                _business = &business;
            }
        });
        co_await Until([this] { return static_cast<bool>(_business); });
        // The listener has done its work; left on, it would swap _business for a later unit of the
        // same config.
        _initialized.Dispose();
    }
}

DESCRIBE(WaitBusinessAddWorker) {
    FIELD(workersCount);
}

Routine WaitBusinessAddWorker::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitBusinessAddWorker::Act() {
    co_await FindBusiness();
    co_await Until([this] {
        // The ability is fetched at each test, so a business that gains it late is still noticed.
        // With workersCount 2, one worker keeps the step waiting and two or three end it; with 0
        // the ability's presence is enough.
        const auto* workers = _business ? _business->GetAbility<BusinessWorkersAssignAbility>() : nullptr;
        return workers && workers->WorkersCount() >= workersCount;
    });
}

DESCRIBE(WaitBusinessLevelUp) {
    FIELD(level);
}

Routine WaitBusinessLevelUp::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitBusinessLevelUp::Act() {
    co_await FindBusiness();
    // Tests the present level, not the event of rising: with level 3, a business already at 4
    // passes at the first test.
    co_await Until([this] { return _business && BusinessExtensions::GetLevel(*_business) >= level; });
}

DESCRIBE(WaitBusinessParameterLevelUp) {
    FIELD(parameterConfig).Required();
    FIELD(level);
}

Routine WaitBusinessParameterLevelUp::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitBusinessParameterLevelUp::Act() {
    co_await FindBusiness();
    const auto* container = _business->GetAbility<ParameterContainerAbility>();
    // A handle, because the parameter is used across frames and may be gone at a later test.
    Handle<Parameter> parameter = container ? container->TryGetParameter(parameterConfig) : nullptr;
    if (!parameter) {
        Log::Error("Cant find parameter " + std::string(parameterConfig->AssetName()) + " in business " +
                   businessConfig->Name);
        co_return;
    }
    // A parameter that disappears ends the wait, as its level can no longer rise. The lambda
    // captures the handle by value and so tests the live object each time.
    co_await Until([this, parameter] { return !parameter || parameter->Level() >= level; });
}

DESCRIBE(WaitWorkerArrival) {
    FIELD(workerKey).Required();
}

// The place is the one chosen for the worker; its walk task is complete once the worker stands there, so a worker
// that has already arrived ends the step at its first test.
template <class TProvider>
Routine WaitWorkerArrival::WaitArrival(Handle<YieldInstructionProcessor> processor) {
    // The variable is read once, when the routine starts; assigning another worker to the key
    // later does not redirect the wait.
    SceneObject* worker = processor->GetVariable<SceneObject>(workerKey);
    auto* character = worker ? worker->GetComponent<Character>() : nullptr;
    auto* provider = character ? character->GetAbility<TProvider>() : nullptr;
    // A missing variable, an object without a Character and a character without this provider all
    // arrive here as null.
    Require(provider != nullptr, "The script variable " + workerKey + " holds no worker");
    // A worker hired a moment ago may not have been given its place yet.
    const Handle<TProvider> chosen = provider;
    co_await Until([chosen] {
        const MoveTask* walk =
            chosen && chosen->Interactable ? chosen->Interactable->template GetAbility<MoveTask>() : nullptr;
        // While no place is chosen, or the place has no walk task, the step keeps waiting. A
        // provider that is gone ends it, so a worker removed on the way does not block the script.
        return !chosen || (walk && walk->IsCompleted());
    });
}

Routine WaitWorkerStartWork::Execute(YieldInstructionProcessor& processor) {
    // The two arrival steps differ only in the provider type, which decides whose chosen place is
    // tested: the work place here, the defence post below.
    return WaitArrival<WorkerInteractableProvider>(processor);
}

Routine WaitWorkerStartDefense::Execute(YieldInstructionProcessor& processor) {
    return WaitArrival<DefenceInteractableProvider>(processor);
}

DESCRIBE(WaitWorkerStartWork) {}

DESCRIBE(WaitWorkerStartDefense) {}

DESCRIBE(WaitHeroLevelUp) {
    FIELD(heroConfig);
    FIELD(level);
}

Routine WaitHeroLevelUp::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitHeroLevelUp::Act() {
    // Cleared before subscribing, because the step object may run again with the result of its
    // last run still set.
    _condition = false;
    // Drops the listener of an earlier run, which is not removed when the wait ends.
    _disposable.Dispose();
    _disposable = _heroesManager->OnHeroLevelChanged.AddListener(this, [this](HeroItem* hero) {
        // The flag is only ever raised here, so a later event cannot undo a match before the wait
        // tests it. With a hero config and level 5, a change to 4 leaves it false and a change to
        // 5 or 7 sets it; -1 accepts whatever level that hero has.
        _condition =
            _condition || !heroConfig || (hero->Config() == heroConfig && (level == -1 || hero->Level() >= level));
    });
    co_await Until([this] { return _condition; });
}

}  // namespace cr
