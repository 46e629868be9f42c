#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/disposable_action.h"
#include "engine/types/reflection.h"
#include "meta/scouting/scouting_squad_data.h"

namespace cr {

class BoosterItem;
class HeroItem;
class ScoutingMissionConfig;
class TransportItem;

// One started mission, kept until its reward is taken.
class MissionProgressData : public Object {
    REFLECTED(MissionProgressData, Object)

public:
    std::string MissionId;
    // Its time has passed and the result was rolled.
    bool IsCompleted = false;
    bool IsWin = false;
    // The chance was above 1, which pays extra on a win.
    bool IsOverReward = false;
    // Fixed at the start.
    float Chance = 0;
    DateTime FinishTime;
    // A copy of the squad that went.
    ScoutingSquadData SquadData;
};

// What the windows, quests and conditions may ask of scouting without changing it.
class IScoutingMissionsManagerReadOnly {
public:
    virtual ~IScoutingMissionsManagerReadOnly() = default;

    DisposableAction<const std::shared_ptr<MissionProgressData>&> MissionStartAction;
    DisposableAction<const std::shared_ptr<MissionProgressData>&> MissionCompleteAction;
    // A mission was offered or left the offer, or a record was removed.
    DisposableAction<> ActiveMissionsChangeAction;
    DisposableAction<> MaxInProgressMissionsCountChangedAction;
    DisposableAction<> SelectedHeroesChangedAction;
    DisposableAction<> SelectedBoosterChangedAction;
    DisposableAction<> SelectedTransportChangedAction;

    // The squad being assembled, live.
    virtual const ScoutingSquadData& SelectedSquadData() const = 0;
    virtual int MaxInProgressMissionsCount() const = 0;
    // The seats of the selected car; 0 without one.
    virtual int SelectedTransportCapacity() const = 0;
    // A finished mission waits to be collected.
    virtual bool HasReward() const = 0;
    virtual bool IsAvailable() const = 0;
    // A slot is free: finished missions hold none.
    virtual bool CanStartProgressMission() const = 0;
    // The missions on offer, in order.
    virtual const std::vector<const ScoutingMissionConfig*>& GetActiveMissions() const = 0;
    // Every started mission, running or finished, in start order.
    virtual const std::vector<std::shared_ptr<MissionProgressData>>& GetMissionsInProgress() const = 0;
    virtual const ScoutingMissionConfig* GetMissionsConfigFromId(const std::string& id) const = 0;
    virtual double CalculateChance(const ScoutingMissionConfig& missionConfig,
                                   const ScoutingSquadData& squadData) const = 0;
    virtual double CalculateHeroWeight(const ScoutingMissionConfig& missionConfig, const HeroItem* heroItem) const = 0;
    virtual std::shared_ptr<MissionProgressData> GetMissionData(const std::string& missionId) const = 0;
    // Seconds; a car and a booster may take it below zero.
    virtual double CalculateSquadMissionTime(const ScoutingMissionConfig& missionConfig,
                                             const ScoutingSquadData& squadData) const = 0;
    virtual double CalculateSquadMissionTimeBooster(const ScoutingMissionConfig& missionConfig,
                                                    const ScoutingSquadData& squadData,
                                                    const BoosterItem* boosterItem) const = 0;
    virtual double CalculateSquadMissionTimeTransport(const ScoutingMissionConfig& missionConfig,
                                                      const ScoutingSquadData& squadData,
                                                      const TransportItem* transportItem) const = 0;
    // Whether a running mission holds the car or the hero.
    virtual bool IsTransportInvolvedInMission(const std::string& transportInstanceId) const = 0;
    virtual bool IsHeroInvolvedInMission(const std::string& heroInstanceId) const = 0;
    // Despite its name: the missions that are still running, in start order.
    virtual std::vector<std::shared_ptr<MissionProgressData>> GetCompletedMissions() const = 0;
};

// Scouting: the missions on offer stage by stage, the squad being assembled, the running missions in their slots,
// and the rewards of finished ones.
class IScoutingMissionsManager : public IScoutingMissionsManagerReadOnly {
public:
    // Adds the hero, removes it when chosen, or replaces the last one when the seats are full.
    virtual void SelectHero(const HeroItem* heroItem) = 0;
    // Null clears it.
    virtual void SelectBooster(const BoosterItem* boosterItem) = 0;
    // Null clears it; heroes beyond the new seats leave the squad.
    virtual void SelectTransport(const TransportItem* transportItem) = 0;
    // Drops the mission's record, refunding nothing.
    virtual void DeleteMissionProgress(const ScoutingMissionConfig& missionConfig) = 0;
    // With every slot taken it offers more slots, or says that none can be had.
    virtual void StartMissionProgress(const ScoutingMissionConfig& missionConfig,
                                      const ScoutingSquadData& squadData) = 0;
    // Pays a finished mission and drops its record; a won one leaves the offer.
    virtual void TryTakeReward(const ScoutingMissionConfig& missionConfig, bool shouldOpenRewardWindow) = 0;
    // Never above the settings' limit.
    virtual void IncreaseMaxInProgressMissionsCount(bool isCallEvent, int count) = 0;
    // Not saved until the next change.
    virtual void ClearSelectedSquad() = 0;
    virtual void ResetProgress() = 0;
    // Rolls the mission's result now, whether or not its time has come.
    virtual void CompleteMissionProgress(const ScoutingMissionConfig& missionConfig) = 0;
    virtual int CurrentStage() const = 0;
};

}  // namespace cr
