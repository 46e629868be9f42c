/*
 * Keeps the button's mark in step with two live filters: characters with the worker ability but
 * not the employed one, and businesses that can be assigned workers. Filter changes and the
 * signals of the followed businesses all end in the same full recomputation, so no handler needs
 * to know what has changed. A click opens the workers window.
 */
#include "windows/hud/workers/worker_button.h"

#include "economy/business/states/business_states.h"
#include "economy/business/workers/activate_interactables_abilities.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/workers/workers_window.h"
#include "world/characters/behaviours/character_roles.h"

namespace cr {

DESCRIBE(WorkerButton) {
    FIELD(_freeWorkersNotification);
}

void WorkerButton::OnFirstFrame() {
    _freeWorkers =
        NewFilter<Character>().With<CharacterWorkerAbility>().Without<CharacterEmployedAbility>().Build(_disposable);
    _allBusiness = NewFilter<cr::Business>().With<BusinessWorkersAssignAbility>().Build(_disposable);
    _allBusiness->ChangedAction.AddListener(this, &WorkerButton::UpdateWorkersNotifications).AddTo(_disposable);
    _allBusiness->AddedAction.AddListener(this, &WorkerButton::HandleAddedBusiness).AddTo(_disposable);
    _freeWorkers->ChangedAction.AddListener(this, &WorkerButton::UpdateWorkersNotifications).AddTo(_disposable);
    // Those there already are followed too, so that a place that comes free shows at once.
    for (cr::Business& business : *_allBusiness) {
        HandleAddedBusiness(business);
    }
    // Covers the case of no business at all, where the loop above runs nothing and the mark would
    // keep its template state.
    UpdateWorkersNotifications();
}

void WorkerButton::OnClick() {
    _windowManager->Open<WorkersWindow>();
}

void WorkerButton::UpdateWorkersNotifications() {
    // Hidden first and switched on only inside the loop, so the mark stays off when free workers
    // or open places run out.
    _freeWorkersNotification->SetActive(false);
    if (!_freeWorkers || _freeWorkers->Count() == 0) {
        return;
    }
    for (const cr::Business& business : *_allBusiness) {
        const auto* workers = business.GetAbility<BusinessWorkersAssignAbility>();
        // The first match settles it. An active business with 2 workers of at most 3 lights the
        // mark; one with 3 of 3 does not.
        if (workers && workers->IsActive() && workers->WorkersCount() < workers->MaxWorkersCount()) {
            _freeWorkersNotification->SetActive(true);
            return;
        }
    }
}

void WorkerButton::HandleAddedBusiness(cr::Business& business) {
    if (business.IsBeingDestroyed()) {
        return;
    }
    if (auto* workers = business.GetAbility<BusinessWorkersAssignAbility>()) {
        workers->OnWorkersCountChanged.AddListener(this, &WorkerButton::UpdateWorkersNotifications)
            .WithInvoke()
            .AddTo(_disposable);
        workers->Activated.AddListener(this, &WorkerButton::UpdateWorkersNotifications).AddTo(_disposable);
        workers->Deactivated.AddListener(this, &WorkerButton::UpdateWorkersNotifications).AddTo(_disposable);
    }
    // The filter promises only the assigning ability, so this one and the active state are looked
    // up separately and may be absent.
    if (auto* places = business.GetAbility<ActivateInteractablesForUpgradeAbility>()) {
        places->OnAmountChanged.AddListener(this, &WorkerButton::UpdateWorkersNotifications).AddTo(_disposable);
    }
    if (auto* active = business.GetAbility<BusinessActiveState>()) {
        active->Activated.AddListener(this, &WorkerButton::OnBusinessActivated).AddTo(_disposable);
    }
}

}  // namespace cr
