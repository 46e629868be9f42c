/*
 * Keeps the car list, the upgrade panel and the merge mark in step with the inventory. UpdateItems
 * runs at opening and on announced changes: it rebuilds _items in display order, and the
 * recycler's cells then find their car there by index in SetupItem. Select moves the choice,
 * whether after a tap or a rebuild, and passes the chosen car to the upgrade panel.
 */
#include "windows/garage/garage_window.h"

#include <map>

#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/grade_type_config.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "ui/lists/recycler_view.h"
#include "ui/windows/i_window_manager.h"
#include "windows/garage/car_order.h"
#include "windows/garage/merge_window.h"
#include "windows/garage/transport_item_upgrade_view.h"
#include "windows/garage/transport_item_view.h"

namespace cr {

DESCRIBE(GarageWindow) {
    FIELD(mergeButton);
    FIELD(mergeButtonNotifier);
    FIELD(itemPrefab);
    FIELD(itemsRecyclerView);
    FIELD(upgradeView);
    FIELD(itemsScrollRect);
}

void GarageWindow::Initialize() {
    // This has to be set before the first UpdateItems, which reads the number of grades through
    // UpdateMergeButtonNotifier.
    _transportGradeOrderConfig = &GetConfig<TransportOrderGradesTypeConfig>();
    _selectedIndex = -1;
    upgradeView->Initialize(_disposable);
    _inventoryManager->InventoryDeferredChangeAction
        .AddListener(this, [this](const InventoryDeferredChangeArgs&) { UpdateItems(); })
        .AddTo(_disposable);
    UpdateItems();
    // The merge window opens over the garage, which a second tap can still reach while it opens.
    mergeButton->Clicked
        .AddListener(this,
                     [this] {
                         if (!_windowManager->IsOpen<MergeWindow>()) {
                             static_cast<void>(_windowManager->Open<MergeWindow>());
                         }
                     })
        .AddTo(_disposable);
}

void GarageWindow::OnDispose() {
    _disposable.Dispose();
}

void GarageWindow::UpdateItems() {
    CarOrder::Cars cars;
    for (const auto& car : _inventoryManager->GetAll<TransportItem>()) {
        cars.push_back(car);
    }
    _items = CarOrder::Flatten(CarOrder::Groups(std::move(cars)));
    // The position chosen before need not hold the same car now; the first car that can be chosen is.
    _selectedIndex = -1;
    // _items and _selectedIndex have to be up to date before this call, since SetupItem reads both
    // when a cell is bound.
    itemsRecyclerView->Setup(
        static_cast<int>(_items.size()),
        [this]() -> RecyclerViewItem& {
            TransportItemView& view =
                _objectCreator->Instantiate(*itemPrefab, &itemsRecyclerView->Content->GetTransform());
            return view;
        },
        [this](RecyclerViewItem& item) { SetupItem(static_cast<TransportItemView&>(item)); });
    // Clearing the panel first keeps a car from the old list out of it when no cell can be chosen,
    // for example when all cars are on missions.
    upgradeView->Setup(nullptr);
    // The search goes through cells rather than _items because Select needs a view. Hidden and
    // empty cells and cars on a mission are passed over.
    for (const Handle<RecyclerViewItem>& item : *itemsRecyclerView) {
        auto* view = item->As<TransportItemView>();
        if (view && !view->IsHidden() && view->Item() &&
            (view->State() == TransportItemViewState::Active || view->State() == TransportItemViewState::Selected)) {
            Select(*view);
            break;
        }
    }
    UpdateMergeButtonNotifier();
    itemsScrollRect->ScrollToStart();
}

// Binds a cell to the car at its index. A reused cell may have held another car, so the item, the
// callback and the state are all set again. An index outside the list empties the cell.
void GarageWindow::SetupItem(TransportItemView& view) {
    const int index = view.Index();
    if (index < 0 || index >= static_cast<int>(_items.size())) {
        view.SetItem(nullptr);
        view.SetState(TransportItemViewState::Inactive);
        return;
    }
    view.SetItem(_items[index]);
    view.SetClickCallback([this](TransportItemView& clicked) { Select(clicked); });
    // The mission is tested before the selection, so a car on the road shows OnMission even at the
    // selected index.
    if (_scoutingManager->IsTransportInvolvedInMission(_items[index]->InstanceId)) {
        view.SetState(TransportItemViewState::OnMission);
    } else {
        view.SetState(index == _selectedIndex ? TransportItemViewState::Selected : TransportItemViewState::Active);
    }
}

void GarageWindow::Select(TransportItemView& view) {
    if (!view.Item()) {
        return;
    }
    for (const Handle<RecyclerViewItem>& item : *itemsRecyclerView) {
        auto* other = item->As<TransportItemView>();
        // A cell that is shown again after being chosen takes the state of what it now holds.
        if (other && other != &view && other->State() == TransportItemViewState::Selected) {
            other->SetState(TransportItemViewState::Active);
        }
    }
    // The position is kept besides the cell's state, so that SetupItem can mark the car again when
    // its cell is bound anew.
    _selectedIndex = view.Index();
    view.SetState(TransportItemViewState::Selected);
    upgradeView->Setup(view.Item());
}

void GarageWindow::UpdateMergeButtonNotifier() {
    std::map<std::pair<std::string, int>, int> counts;
    bool canMerge = false;
    for (const auto& car : _items) {
        // Cars of the top grade do not count, having no grade to merge into: with 5 grades, only
        // cars of grades 0 to 3 are counted. Cars on a mission are left out as well.
        if (car->Grade() < _transportGradeOrderConfig->Count() - 1 &&
            !_scoutingManager->IsTransportInvolvedInMission(car->InstanceId)) {
            // The third car of one config and grade raises its count to 3 and sets the flag.
            // Or-ing with the old value keeps it set when a later car of another kind counts only
            // 1.
            canMerge = ++counts[{car->Config()->Guid.Value, car->Grade()}] > 2 || canMerge;
        }
    }
    mergeButtonNotifier->SetActive(canMerge);
}

}  // namespace cr
