/*
 * Declares the scouting service that callers use both to read scouting and to change it. What has
 * to outlast a session sits in one saved record behind _data, while _activeMissions holds the
 * config pointers that match the mission ids in that record. The inline getters read straight
 * through _data without a check, so the record must exist before anyone reads. Several getters
 * return references to the manager's own state, so a caller that keeps one sees later changes
 * through it.
 */
#pragma once

#include <vector>

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "engine/services/container.h"
#include "meta/rewards/settings_take_reward.h"
#include "meta/scouting/i_scouting_missions_manager.h"

namespace cr {

// Names are enough here: the services are held through Injected, the settings by pointer and
// IReward in a shared_ptr, so the full headers can be left to the source that calls them.
class IAnalyticsManager;
class IAudioManager;
class IConfigProvider;
class IInventoryManager;
class IInvestorManager;
class IObjectCreator;
class IOfferManager;
class IReward;
class IRewardManager;
class ISystemMessageManager;
class ITimeManager;
class ScoutingMissionsManagerSettings;

// Runs scouting under the save key "ScoutingMissionsManager": offers the missions of the current stage, keeps the
// squad being assembled, starts missions into their slots, rolls their results once their time has passed, and pays
// them through the reward pipeline. Claims of won missions that empty the offer open the next stage; past the last
// stage its missions come round again.
class ScoutingMissionsManager : public Object,
                                public IScoutingMissionsManager,
                                public IInitializableSync,
                                public ITickable {
    REFLECTED(ScoutingMissionsManager, Object)

public:
    // Progress is found again by this exact text; with another key, progress already saved would
    // no longer be found.
    static constexpr const char* SaveKey = "ScoutingMissionsManager";

    struct PersistentData {
        RECORD(PersistentData)

        int MaxInProgressMissionsCount = 0;
        int CurrentStage = 0;
        // Any change to this list has to be made to _activeMissions too, since GetActiveMissions
        // serves callers from that vector and not from these ids.
        std::vector<std::string> ActiveMissionsIds;
        // Part of the record, so a half assembled squad is stored together with the running
        // missions.
        ScoutingSquadData SelectedSquadData;
        // Shared ownership lets a record that was handed out stay alive after it leaves this list,
        // so holding one does not prove that the mission is still in progress.
        std::vector<std::shared_ptr<MissionProgressData>> MissionsInProgress;
        int MissionTotalStartsCount = 0;
    };

    ScoutingMissionsManager();

    void Initialize() override;
    void Tick() override;

    // Reading.
    const ScoutingSquadData& SelectedSquadData() const override { return _data->SelectedSquadData; }
    int MaxInProgressMissionsCount() const override { return _data->MaxInProgressMissionsCount; }
    int SelectedTransportCapacity() const override;
    bool HasReward() const override;
    bool IsAvailable() const override;
    bool CanStartProgressMission() const override;
    // A reference to the manager's own vector. A change of the offer during a loop over it can
    // invalidate the iterators, so copy it first if the loop body may claim or start missions.
    const std::vector<const ScoutingMissionConfig*>& GetActiveMissions() const override { return _activeMissions; }
    // The list is const, but its elements point to mutable records, so a write through one of them
    // changes the saved state of a mission.
    const std::vector<std::shared_ptr<MissionProgressData>>& GetMissionsInProgress() const override {
        return _data->MissionsInProgress;
    }
    const ScoutingMissionConfig* GetMissionsConfigFromId(const std::string& id) const override;
    std::shared_ptr<MissionProgressData> GetMissionData(const std::string& missionId) const override;
    bool IsTransportInvolvedInMission(const std::string& transportInstanceId) const override;
    bool IsHeroInvolvedInMission(const std::string& heroInstanceId) const override;
    std::vector<std::shared_ptr<MissionProgressData>> GetCompletedMissions() const override;
    int CurrentStage() const override { return _data->CurrentStage; }

    // The squad's numbers.
    double CalculateChance(const ScoutingMissionConfig& missionConfig,
                           const ScoutingSquadData& squadData) const override;
    double CalculateHeroWeight(const ScoutingMissionConfig& missionConfig, const HeroItem* heroItem) const override;
    double CalculateSquadMissionTime(const ScoutingMissionConfig& missionConfig,
                                     const ScoutingSquadData& squadData) const override;
    double CalculateSquadMissionTimeBooster(const ScoutingMissionConfig& missionConfig,
                                            const ScoutingSquadData& squadData,
                                            const BoosterItem* boosterItem) const override;
    double CalculateSquadMissionTimeTransport(const ScoutingMissionConfig& missionConfig,
                                              const ScoutingSquadData& squadData,
                                              const TransportItem* transportItem) const override;

    // Changing the squad.
    void SelectHero(const HeroItem* heroItem) override;
    void SelectBooster(const BoosterItem* boosterItem) override;
    void SelectTransport(const TransportItem* transportItem) override;
    void ClearSelectedSquad() override;

    // Missions.
    void DeleteMissionProgress(const ScoutingMissionConfig& missionConfig) override;
    // Both this parameter and SelectedSquadData() are references, so squadData may be the selected
    // squad itself. Clearing the selection before squadData has been copied would then empty the
    // argument too.
    void StartMissionProgress(const ScoutingMissionConfig& missionConfig, const ScoutingSquadData& squadData) override;
    void TryTakeReward(const ScoutingMissionConfig& missionConfig, bool shouldOpenRewardWindow) override;
    void IncreaseMaxInProgressMissionsCount(bool isCallEvent, int count) override;
    void ResetProgress() override;
    void CompleteMissionProgress(const ScoutingMissionConfig& missionConfig) override;

private:
    // Const and returned by value: it hands a record back, and storing it in _data is left to the
    // caller.
    PersistentData NewRecord() const;
    void ActivateStage(int stage);
    // Works on the record in place, so what it writes shows at once to whoever shares the pointer
    // to it.
    void Complete(MissionProgressData& record);
    // Squads name their transport by instance id, with an empty id for none; this overload starts
    // from that id, the next one from the item.
    int GetTransportCapacity(const std::string& transportInstanceId) const;
    int GetTransportCapacity(const TransportItem* transportItem) const;
    // Heroes beyond the seats leave the squad, the last chosen first.
    void UpdateHeroPlacesCount(int count);
    double CalculateSquadPower(const ScoutingMissionConfig& missionConfig, const ScoutingSquadData& squadData) const;
    double CaclulateBoosterWeight(const ScoutingMissionConfig& missionConfig, const ScoutingSquadData& squadData) const;
    double CalculateTransportWeight(const ScoutingSquadData& squadData) const;
    double MissionTime(const ScoutingMissionConfig& missionConfig, const TransportItem* transportItem,
                       const BoosterItem* boosterItem) const;
    std::vector<std::shared_ptr<IReward>> FinalRewards(const ScoutingMissionConfig& missionConfig,
                                                       const MissionProgressData& record) const;
    std::string CarName(const ScoutingSquadData& squadData) const;

    Injected<IConfigProvider> _configProvider;
    Injected<IObjectCreator> _objectCreator;
    Injected<IInventoryManager> _inventoryManager;
    Injected<ITimeManager> _timeManager;
    Injected<IRewardManager> _rewardManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IAudioManager> _audioManager;
    Injected<ISystemMessageManager> _systemMessageManager;
    Injected<IInvestorManager> _investorManager;
    Injected<IOfferManager> _offerManager;

    // Starts null and is not owned, so nothing may read through it before it has been set.
    const ScoutingMissionsManagerSettings* _settings = nullptr;
    Saved<PersistentData> _data;
    // In step with ActiveMissionsIds.
    std::vector<const ScoutingMissionConfig*> _activeMissions;
    int _lastStage = 0;
    SettingsTakeReward _settingsTakeReward;
    bool _isInit = false;
};

}  // namespace cr
