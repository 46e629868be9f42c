/*
 * Turns three matching cars into one car a grade higher. Merge asks CanMerge, which checks the
 * picked cars against GetTransportAvailableForMerge; HasTransportForMerge counts that same list,
 * so both leave out top-grade cars and cars on a mission. Initialize must run first, since the
 * list reads the grade table it fetches.
 */
#include "meta/cars/transport_merge_manager.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/analytics/i_analytics_manager.h"
#include "app/configs/i_config_provider.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/grade_type_config.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_squad_data.h"

namespace cr {

void TransportMergeManager::Initialize() {
    _grades = &_configProvider->Get<TransportOrderGradesTypeConfig>();
}

// With three grades, cars of grade 0 and 1 qualify; grade 2 has no higher grade to merge into.
ITransportMergeManager::Cars TransportMergeManager::GetTransportAvailableForMerge() const {
    Cars available;
    for (const auto& car : _inventoryManager->GetAll<TransportItem>()) {
        // A car away on a mission stays out of merges until its time is up.
        if (car->Grade() < _grades->Count() - 1 &&
            !_scoutingMissionsManager->IsTransportInvolvedInMission(car->InstanceId)) {
            available.push_back(car);
        }
    }
    return available;
}

bool TransportMergeManager::HasTransportForMerge() const {
    std::map<std::pair<std::string, int>, int> counts;
    for (const auto& car : GetTransportAvailableForMerge()) {
        // Counts by config and grade together: two cars of grade 0 and one of grade 1 do not add
        // up to a merge.
        if (++counts[{car->Config()->Guid.Value, car->Grade()}] >= ITEMS_COUNT_TO_MERGE) {
            return true;
        }
    }
    return false;
}

bool TransportMergeManager::CanMerge(const Cars& items) const {
    // The size is tested before front(), which an empty list does not have.
    if (static_cast<int>(items.size()) != ITEMS_COUNT_TO_MERGE || !items.front()) {
        return false;
    }
    const Cars available = GetTransportAvailableForMerge();
    std::set<const TransportItem*> seen;
    return std::ranges::all_of(items, [&](const std::shared_ptr<TransportItem>& car) {
        // The null test guards the reads after it, and a failed insert means the same car was
        // passed twice.
        return car && seen.insert(car.get()).second && std::ranges::find(available, car) != available.end() &&
               car->Config()->Guid == items.front()->Config()->Guid && car->Grade() == items.front()->Grade();
    });
}

bool TransportMergeManager::Merge(const Cars& items, std::shared_ptr<TransportItem>& resultItem) {
    // Cleared first, so a refused merge leaves the caller with null and not an earlier car.
    resultItem = nullptr;
    if (!CanMerge(items)) {
        return false;
    }
    // The best level is kept, not a sum: levels 4, 7 and 2 give a car of level 7.
    const std::shared_ptr<TransportItem> source =
        *std::ranges::max_element(items, [](const auto& a, const auto& b) { return a->Level() < b->Level(); });
    auto merged = std::make_shared<TransportItem>();
    merged->SetConfig(source->Config());
    merged->SetLevel(source->Level());
    merged->SetGrade(source->Grade() + 1);
    merged->SetCount(source->Count());
    merged->InstanceId = _inventoryManager->GetNewItemId();
    _inventoryManager->TryAdd(merged, "");
    for (const auto& car : items) {
        // The squad's choice moves to the new car before the chosen old one is removed, so it is
        // not left on a car that is gone.
        if (_scoutingMissionsManager->SelectedSquadData().Transport == car->InstanceId) {
            _scoutingMissionsManager->SelectTransport(merged.get());
        }
        _inventoryManager->TryRemove(std::static_pointer_cast<InventoryItem>(car), "");
    }
    _analyticsManager->ReportCarMerge(merged->Config()->Guid.Value, merged->Level(), merged->Grade());
    TransportMergeAction.Invoke(*merged);
    resultItem = merged;
    return true;
}

}  // namespace cr
