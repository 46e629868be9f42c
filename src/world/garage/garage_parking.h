#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/disposable.h"
#include "framework/units/ability.h"
#include "framework/updates/updatable.h"
#include "ui/overlays/floating_view.h"
#include "world/events/views/event_floating_views.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class AnimViewUIItem;
class IScoutingMissionsManager;
class ITimeManager;
class Label;
class MissionProgressData;

// Marks a parking place that the player's mission slots reach.
class GarageParkingPlaceActiveAbility : public Ability<GameUnit> {
    REFLECTED(GarageParkingPlaceActiveAbility, Ability<GameUnit>)
};

// Marks a parking place that shows a running mission's car.
class GarageParkingPlaceOccupiedAbility : public Ability<GameUnit> {
    REFLECTED(GarageParkingPlaceOccupiedAbility, Ability<GameUnit>)

public:
    std::string MissionId;
};

// The countdown over a parked car.
class GarageParkingPlaceFloatingView : public FloatingView {
    REFLECTED(GarageParkingPlaceFloatingView, FloatingView)

public:
    void SetActiveView(bool isActive) override;
    void SetTime(Duration time);

private:
    Handle<AnimViewUIItem> animator;
    Handle<Label> timeLabel;
};

// Counts down over a parking place to the end of the mission that its car is on.
class GarageParkingPlaceFloatingViewAbility : public EventFloatingViewAbility<GarageParkingPlaceFloatingView>,
                                              public IUpdatable {
    REFLECTED(GarageParkingPlaceFloatingViewAbility, EventFloatingViewAbility<GarageParkingPlaceFloatingView>)

public:
    void SetFinishTime(DateTime finishTime) { _missionFinishTime = finishTime; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;
    void OnViewCreated(GarageParkingPlaceFloatingView& /*view*/) override {}

    Injected<ITimeManager> _timeManager;
    DateTime _missionFinishTime;
};

// The garage's parking places, one per mission slot that rewards can reach. Those within the player's slots are
// usable; while a mission runs, the first free usable place shows its car with a countdown, and across restarts the
// places follow the saved missions.
class GarageParkingAbility : public Ability<GameUnit> {
    REFLECTED(GarageParkingAbility, Ability<GameUnit>)

public:
    // In slot order.
    std::vector<GameUnit*> ActivePlaces() const;
    std::vector<GameUnit*> FreePlaces() const;
    std::vector<GameUnit*> OccupiedPlaces() const;

private:
    void Initialize() override;
    void Dispose() override;
    void UpdatePlacesActivation();
    void HandleMissionStart(const std::shared_ptr<MissionProgressData>& record);
    void HandleMissionComplete(const std::shared_ptr<MissionProgressData>& record);

    std::vector<Handle<GameUnit>> places;
    Injected<IScoutingMissionsManager> _scoutingManager;
    CompositeDisposable _scoutingDisposable;
};

}  // namespace cr
