/*
 * Keeps the garage's parking places in step with the scouting manager's missions. The state lives
 * on the place units as abilities: one marks a place as usable, another marks it as occupied and
 * carries the mission's id, and the lists of free and occupied places are worked out from these on
 * demand. A mission start takes the first free place, fills in its countdown and car, and lifts
 * the deactivator set in Initialize. Completion finds the place by the id and puts the deactivator
 * back.
 */
#include "world/garage/garage_parking.h"

#include "app/clock/i_time_manager.h"
#include "app/formatters/time_formatter.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/log.h"
#include "meta/inventory/inventory_item_visualization_ability.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "ui/buttons/anim_view_ui_item.h"

namespace cr {

DESCRIBE(GarageParkingPlaceActiveAbility) {}

DESCRIBE(GarageParkingPlaceOccupiedAbility) {
    FIELD(MissionId);
}

DESCRIBE(GarageParkingPlaceFloatingView) {
    FIELD(animator);
    FIELD(timeLabel);
}

DESCRIBE(GarageParkingPlaceFloatingViewAbility) {}

DESCRIBE(GarageParkingAbility) {
    FIELD(places);
}

void GarageParkingPlaceFloatingView::SetActiveView(bool isActive) {
    animator->ChangeActive(isActive);
}

void GarageParkingPlaceFloatingView::SetTime(Duration time) {
    timeLabel->SetText(TimeFormatter::ToShortTime(time));
}

void GarageParkingPlaceFloatingViewAbility::OnActivated() {
    Base::OnActivated();
    EnableUpdates();
}

void GarageParkingPlaceFloatingViewAbility::OnDeactivated() {
    // OnUpdate calls Instance, which makes an overlay when there is none, so updates stop before
    // the base class hides the view.
    DisableUpdates();
    Base::OnDeactivated();
}

void GarageParkingPlaceFloatingViewAbility::OnUpdate() {
    const Duration left = _missionFinishTime - _timeManager->CurrentDateTime();
    // The difference turns negative once the finish time has passed. A mission that ended five
    // seconds ago shows zero, not minus five seconds.
    Instance().SetTime(left < Duration::Zero() ? Duration::Zero() : left);
}

// Builds a new list on each call, in the order of the places field; FreePlaces and OccupiedPlaces
// filter it and so keep that order.
std::vector<GameUnit*> GarageParkingAbility::ActivePlaces() const {
    std::vector<GameUnit*> found;
    for (const Handle<GameUnit>& place : places) {
        if (place->HasAbility<GarageParkingPlaceActiveAbility>()) {
            found.push_back(place.Get());
        }
    }
    return found;
}

std::vector<GameUnit*> GarageParkingAbility::FreePlaces() const {
    std::vector<GameUnit*> found;
    for (GameUnit* place : ActivePlaces()) {
        if (!place->HasAbility<GarageParkingPlaceOccupiedAbility>()) {
            found.push_back(place);
        }
    }
    return found;
}

std::vector<GameUnit*> GarageParkingAbility::OccupiedPlaces() const {
    std::vector<GameUnit*> found;
    for (GameUnit* place : ActivePlaces()) {
        if (place->HasAbility<GarageParkingPlaceOccupiedAbility>()) {
            found.push_back(place);
        }
    }
    return found;
}

void GarageParkingAbility::Initialize() {
    Base::Initialize();
    // An unoccupied place is held off by this deactivator. HandleMissionStart lifts it and
    // HandleMissionComplete adds it again, so the two calls have to stay paired.
    for (const Handle<GameUnit>& place : places) {
        place->AddDeactivator(this);
    }
    _scoutingManager->MissionStartAction.AddListener(this, &GarageParkingAbility::HandleMissionStart)
        .AddTo(_scoutingDisposable);
    _scoutingManager->MissionCompleteAction.AddListener(this, &GarageParkingAbility::HandleMissionComplete)
        .AddTo(_scoutingDisposable);
    // Comes before the loop below, because HandleMissionStart parks only on places already marked
    // active.
    _scoutingManager->MaxInProgressMissionsCountChangedAction
        .AddListener(this, &GarageParkingAbility::UpdatePlacesActivation)
        .WithInvoke()
        .AddTo(_scoutingDisposable);
    for (const auto& record : _scoutingManager->GetCompletedMissions()) {
        HandleMissionStart(_scoutingManager->GetMissionData(record->MissionId));
    }
}

void GarageParkingAbility::Dispose() {
    Base::Dispose();
    _scoutingDisposable.Dispose();
}

void GarageParkingAbility::UpdatePlacesActivation() {
    for (int i = 0; i < _scoutingManager->MaxInProgressMissionsCount(); ++i) {
        // With 3 slots and 5 places, indexes 0 to 2 are marked. With 6 slots, all 5 places are
        // marked before index 5 ends the loop with the error.
        if (i >= static_cast<int>(places.size())) {
            Log::Error(
                "MaxInProgressMissionsCount greater than places count, probably, need to add new parking places");
            return;
        }
        // The handler can run many times, so a place that already has the mark is skipped. Marks
        // are only added here, never taken away.
        if (!places[i]->HasAbility<GarageParkingPlaceActiveAbility>()) {
            places[i]->AddAbility<GarageParkingPlaceActiveAbility>();
        }
    }
}

void GarageParkingAbility::HandleMissionStart(const std::shared_ptr<MissionProgressData>& record) {
    // A mission without a car, or with one that the player no longer has, still holds its place and its
    // countdown; only the model stays empty. With every place taken there is nowhere to park.
    if (!record) {
        return;
    }
    const std::vector<GameUnit*> free = FreePlaces();
    if (free.empty()) {
        return;
    }
    GameUnit& place = *free.front();
    // The id stored here is the only link from the place back to its mission;
    // HandleMissionComplete searches by it.
    place.AddAbility<GarageParkingPlaceOccupiedAbility>().MissionId = record->MissionId;
    if (auto* countdown = place.GetAbility<GarageParkingPlaceFloatingViewAbility>()) {
        countdown->SetFinishTime(record->FinishTime);
    }
    if (auto* model = place.GetAbility<InventoryItemVisualizationAbility>()) {
        model->SetItemInstanceId(record->SquadData.Transport);
    }
    // Lifted last, so that the finish time and the car are set before the place comes on.
    place.RemoveDeactivator(this);
}

void GarageParkingAbility::HandleMissionComplete(const std::shared_ptr<MissionProgressData>& record) {
    // A mission that found no free place has no matching id here, and its completion changes
    // nothing. The list is a copy, so removing the ability does not disturb it.
    for (GameUnit* place : OccupiedPlaces()) {
        if (place->GetAbility<GarageParkingPlaceOccupiedAbility>()->MissionId == record->MissionId) {
            place->RemoveAbility<GarageParkingPlaceOccupiedAbility>();
            place->AddDeactivator(this);
            return;
        }
    }
}

}  // namespace cr
