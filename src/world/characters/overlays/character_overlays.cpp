/*
 * Connects characters to their overlays. The work and recovery overlays come from the shared
 * Instance, which makes the view on first use and gives null without a UI root, so its result is
 * tested at each call. The attacker's overlay is made and kept here, in the first location only,
 * and its strength is refreshed on activation. Each profit number is a new object that is not
 * kept; when one can't be shown properly, a debug event says why.
 */
#include "world/characters/overlays/character_overlays.h"

#include "app/analytics/i_analytics_manager.h"
#include "economy/location/i_location_manager.h"
#include "ui/effects/profit_numbers.h"
#include "ui/widgets/ui_helper.h"
#include "world/characters/needs/recovery_health_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

// Goes from the transform's object to its work-progress ability and on to that ability's unit; a
// gap at any step gives "null". BaseUnit is tested before Unit is called.
std::string OverlayOwnerName(const Transform* target) {
    const SceneObject* object = target ? &target->GetObject() : nullptr;
    const auto* work = object ? object->GetComponent<WorkProgressFloatingViewAbility>() : nullptr;
    const Character* owner = work && work->BaseUnit() ? &work->Unit() : nullptr;
    return owner ? owner->GetObject().Name() : "null";
}

DESCRIBE(WorkProgressFloatingViewAbility) {}

void WorkProgressFloatingViewAbility::Setup(const Interactable& interactable) {
    // Instance makes the overlay if there is none yet, so Setup also works before the ability is
    // first switched on.
    if (WorkProgressFloatingCanvas* view = Instance()) {
        view->Setup(interactable);
    }
}

void WorkProgressFloatingViewAbility::UpdateProgress(float progress) {
    if (WorkProgressFloatingCanvas* view = Instance()) {
        view->UpdateProgress(progress);
    }
}

DESCRIBE(DamageFloatingViewAbility) {}

void DamageFloatingViewAbility::OnDeactive() {
    if (WorkerFloatingCanvas* view = Instance()) {
        view->SetActiveView(false);
    }
}

void DamageFloatingViewAbility::Dispose() {
    // The recovery listener goes first, so no state change can reach the overlay that the base
    // class then destroys.
    _disposable.Dispose();
    CharacterFloatingViewAbility::Dispose();
}

void DamageFloatingViewAbility::OnViewCreated(WorkerFloatingCanvas& view) {
    if (_locationManager->CurrentLocationIndex() > 0) {
        // No hospital here, so nobody recovers: the ability goes, and its overlay with it.
        cr::Destroy(&GetObject());
        return;
    }
    _recoveryHealthAbility = GetAbility<RecoveryHealthAbility>();
    if (_recoveryHealthAbility) {
        _recoveryHealthAbility->OnStateChanged
            .AddListener(this,
                         [view = Handle(view)](bool isRecovering) {
                             if (view) {
                                 view->SetActiveView(isRecovering);
                             }
                         })
            .AddTo(_disposable);
    }
}

DESCRIBE(CharacterHungerFloatingViewAbility) {}

DESCRIBE(EnemyAttackViewAbility) {
    FIELD(_viewTarget).Optional();
    FIELD(_layer).Required();
    FIELD(_viewPrefab).Required();
    FIELD(_damageStatConfig).Required();
}

void EnemyAttackViewAbility::OnActivated() {
    if (_locationManager->CurrentLocationIndex() != 0) {
        return;
    }
    // One overlay serves repeated activations. Without a UI root nothing is stored, so the next
    // activation tries again.
    if (!_viewInstance) {
        const UIRoot* root = _uiManager->Root();
        if (!root) {
            return;
        }
        _viewInstance = _objectCreator->Instantiate(*_viewPrefab, &root->Layer(_layer).GetTransform());
        if (auto* canvas = _viewInstance->GetComponent<FloatingCanvas>()) {
            canvas->Construct(_viewTarget ? _viewTarget.Get() : &Unit().GetTransform(), 0, 0);
        }
    }
    const auto* stats = GetAbility<StatsContainerAbility>();
    const StatElement* power = stats ? stats->GetStatByConfig(_damageStatConfig) : nullptr;
    _viewInstance->SetActiveView(true);
    // The strength is read at each activation and not followed afterwards; a missing container or
    // stat shows as 0.
    _viewInstance->Setup(power ? power->Stat.GetValue() : 0);
}

void EnemyAttackViewAbility::OnDeactivated() {
    if (_viewInstance) {
        _viewInstance->SetActiveView(false);
    }
}

void EnemyAttackViewAbility::Dispose() {
    if (_viewInstance) {
        cr::Destroy(&_viewInstance->GetObject());
    }
}

DESCRIBE(ProfitNumbersAbility) {
    FIELD(_profitNumbersPrefab).Required();
    FIELD(_layer).Required();
}

void ProfitNumbersAbility::Init(double profit, const Sprite* icon) {
    const auto report = [this](const char* message) {
        _analyticsManager->ReportDebugEvent("ProfitNumbersAbility", message);
    };
    if (IsBeingDestroyed() || !GetObject().IsActiveInHierarchy()) {
        report("gameObject is null");
        return;
    }
    const UIRoot* root = _uiManager->Root();
    if (!root) {
        report("_uiManager.Root is null");
        return;
    }
    ProfitNumbers& numbers = _objectCreator->Instantiate(*_profitNumbersPrefab, &root->Layer(_layer).GetTransform());
    numbers.Init(profit, icon);
    auto* canvas = numbers.GetComponent<FloatingCanvas>();
    // The numbers are already made and filled at this point; without a FloatingCanvas they are
    // just not tied to this object's transform.
    if (!canvas) {
        report("floatingCanvas is null");
        return;
    }
    canvas->Construct(&GetTransform(), 0, 0);
}

}  // namespace cr
