/*
 * Shows the worker totals, one row per eligible business and a mark for open places. Filters and
 * business events drive three refreshes: RefreshRows adds missing rows and ends with Recount,
 * Recount rewrites the totals, and CheckNotification sets the mark. Each refresh reads the current
 * state afresh, so they can run repeatedly and in any order. Subscriptions and filters are tied to
 * the window's disposable, and OnDispose drops the filter pointers.
 */
#include "windows/business/workers/workers_window.h"

#include <algorithm>
#include <vector>

#include "app/lifecycle/i_object_creator.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/states/business_states.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/business/workers/workers_extensions.h"
#include "economy/location/i_location_manager.h"
#include "engine/canvas/graphics/label.h"
#include "framework/filters/unit_manager.h"
#include "windows/business/workers/workers_with_business_data_view.h"
#include "world/camera/camera_states.h"
#include "world/camera/camera_unit.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character_config.h"
#include "world/characters/hospital/recovery_health_marker.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {

DESCRIBE(WorkersWindow) {
    FIELD(_workersViewPrefab);
    FIELD(_workersViewParrent);
    FIELD(_workingText);
    FIELD(_cantWorkingText);
    FIELD(_unassignedText);
    FIELD(_workersGroup);
    FIELD(_notification);
    FIELD(_emptyHint).Optional();
}

void WorkersWindow::Initialize() {
    // A window taken again starts without the rows of its last showing.
    for (const auto& [id, row] : _workersViews) {
        if (row) {
            DestroyObjectOf(row.Get());
        }
    }
    // The map must be emptied along with the objects, since RefreshRows skips a business whose id
    // is still in it.
    _workersViews.clear();

    // Both the ability and the marker are required, so a character who merely can recover is not
    // counted.
    _recoveringWorkers = NewFilter<Character>().With<RecoveryHealthAbility, RecoveryHealthMarker>().Build(_disposable);
    _recoveringWorkers->ChangedAction.AddListener(this, &WorkersWindow::Recount).AddTo(_disposable);
    _freeWorkers =
        NewFilter<Character>().With<CharacterWorkerAbility>().Without<CharacterEmployedAbility>().Build(_disposable);
    _freeWorkers->ChangedAction.AddListener(this, &WorkersWindow::CheckNotification).AddTo(_disposable);
    _businesses = NewFilter<cr::Business>().With<BusinessWorkersAssignAbility>().Build(_disposable);
    _businesses->ChangedAction.AddListener(this, &WorkersWindow::CheckNotification).AddTo(_disposable);
    _businesses->AddedAction.AddListener(this, &WorkersWindow::FollowBusiness).AddTo(_disposable);

    if (auto* camera = _unitManager->GetUnit<CameraUnit>()) {
        if (auto* states = camera->GetAbility<CameraStateMachine>()) {
            states->OnStateChanged
                .AddListener(this,
                             [this](StateAbility<CameraUnit>& state) {
                                 // Only the drag state closes the window; other camera states
                                 // leave it open.
                                 if (state.Is<CameraDragState>()) {
                                     Close();
                                 }
                             })
                .AddTo(_disposable);
        }
    }
    for (cr::Business& business : _unitManager->GetUnits<cr::Business>()) {
        if (auto* states = business.GetAbility<BusinessStateMachine>()) {
            // RefreshRows passes over a business under construction, so a change of state may be
            // the moment when its row is due.
            states->OnStateChanged.AddListener(this, &WorkersWindow::RefreshRows).AddTo(_disposable);
        }
    }
    // Serves only as a signal: its members are not read, but a change in this group refreshes the
    // rows and, through them, the totals.
    _workers =
        NewFilter<Character>()
            .WithAdditionalRule([group = _workersGroup](Character& character) { return character.Group == group; })
            .Build(_disposable);
    _workers->ChangedAction.AddListener(this, &WorkersWindow::RefreshRows).AddTo(_disposable);
    RefreshRows();
    CheckNotification();
}

void WorkersWindow::OnDispose() {
    // Recount and CheckNotification test these pointers, so a call after this point finds no
    // filter instead of using an old one.
    _workers = _freeWorkers = _recoveringWorkers = nullptr;
    _businesses = nullptr;
}

// Changes in the worker count and entry into the active state can both alter the mark, so each
// runs the check again.
void WorkersWindow::FollowBusiness(cr::Business& business) {
    if (auto* workers = business.GetAbility<BusinessWorkersAssignAbility>()) {
        workers->OnWorkersCountChanged.AddListener(this, &WorkersWindow::CheckNotification)
            .WithInvoke()
            .AddTo(_disposable);
    }
    if (auto* active = business.GetAbility<BusinessActiveState>()) {
        active->Activated.AddListener(this, &WorkersWindow::CheckNotification).AddTo(_disposable);
    }
}

// Rows are only added: a business that becomes eligible later gets its row at the end.
void WorkersWindow::RefreshRows() {
    std::vector<cr::Business*> businesses;
    for (cr::Business& business : _unitManager->GetUnits<cr::Business>()) {
        businesses.push_back(&business);
    }
    // Sorting orders only the rows added in this pass, as existing rows stay where they are.
    // Businesses without a config sort as an empty name, ahead of named ones, and equal names keep
    // the order of the unit manager.
    std::ranges::stable_sort(businesses, {}, [](const cr::Business* business) {
        return business->BusinessConfig ? business->BusinessConfig->GetLocalizedName(false) : std::string();
    });
    for (cr::Business* business : businesses) {
        auto* workers = business->GetAbility<BusinessWorkersAssignAbility>();
        // Level 0 means not built yet. The id test lets this method run on every change without
        // making a second row or a second subscription for the same business.
        if (!workers || BusinessExtensions::GetLevel(*business) == 0 ||
            BusinessExtensions::CurrentStateIs<BusinessConstructionState>(*business) ||
            _workersViews.contains(business->GetInstanceID())) {
            continue;
        }
        auto& row = _objectCreator->Instantiate(*_workersViewPrefab, &_workersViewParrent->GetTransform());
        // The row gets the window's disposable as its group, so its subscriptions end with the
        // window's.
        row.Initialize(*business, _disposable);
        _workersViews.emplace(business->GetInstanceID(), &row);
        workers->OnWorkersCountChanged
            .AddListener(this,
                         [this] {
                             Recount();
                             CheckNotification();
                         })
            .AddTo(_disposable);
    }
    if (_emptyHint) {
        _emptyHint->SetActive(_workersViews.empty());
    }
    Recount();
}

// People in hospital are taken out of the other totals. Past the first location they come off the
// free: 5 working, 3 free and 2 recovering show as 5, 1 and 2. In the first location they come off
// the working: the same counts show as 3, 3 and 2.
void WorkersWindow::Recount() {
    int working = 0;
    int free = 0;
    for (const Character& character : _unitManager->GetUnits<Character>()) {
        if (WorkersExtensions::IsWorker(character)) {
            // The conditional yields the variable itself, so the increment lands in one of the two
            // counters.
            ++(WorkersExtensions::IsEmployed(character) ? working : free);
        }
    }
    const int recovering = _recoveringWorkers ? static_cast<int>(_recoveringWorkers->Count()) : 0;
    if (_locationManager->CurrentLocationIndex() > 0) {
        free -= recovering;
    } else if (const int healthy = working - recovering; healthy >= 1) {
        working = healthy;
    } else {
        working = 0;
        // Here healthy is zero or negative, and the surplus comes off the free: 1 working, 3 free
        // and 3 recovering give healthy -2, so 0 working and 1 free.
        free += healthy;
    }
    _workingText->SetText(std::to_string(working));
    _unassignedText->SetText(std::to_string(free));
    _cantWorkingText->SetText(std::to_string(recovering));
}

void WorkersWindow::CheckNotification() {
    // Switched off first, so each early return leaves the mark hidden.
    _notification->SetActive(false);
    if (!_freeWorkers || _freeWorkers->Count() == 0 || !_businesses) {
        return;
    }
    for (const cr::Business& business : *_businesses) {
        const auto* workers = business.GetAbility<BusinessWorkersAssignAbility>();
        // One active business with room is enough: 2 workers in 3 places light the mark and end
        // the search.
        if (workers && workers->IsActive() && workers->WorkersCount() < workers->MaxWorkersCount()) {
            _notification->SetActive(true);
            return;
        }
    }
}

}  // namespace cr
