/*
 * Runs scouting on one saved record. Initialize loads or creates that record, repairs it and
 * rebuilds _activeMissions, the config pointers that mirror the saved ids of the offer.
 * StartMissionProgress fixes a mission's chance and finish time, Tick or CompleteMissionProgress
 * rolls its result, and TryTakeReward pays it, drops its record and opens the next stage once the
 * offer is empty. Squads hold instance ids that are looked up in the inventory at each
 * calculation, so an item that is gone adds nothing.
 */
#include "meta/scouting/scouting_missions_manager.h"

#include <algorithm>
#include <cmath>

#include "app/analytics/i_analytics_manager.h"
#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/investor/additional_investor_reward_extension.h"
#include "economy/investor/i_investor_manager.h"
#include "economy/wallet/currency_amount.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/extension_collection.h"
#include "meta/grades/extensions.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/booster_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/rewards/i_reward_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "meta/scouting/scouting_mission_type.h"
#include "quests/conditions/i_condition.h"
#include "ui/toasts/i_system_message_manager.h"

namespace cr {

// Only ids of the offer are stored; the matching config pointers are rebuilt at each load.
DESCRIBE(ScoutingMissionsManager::PersistentData) {
    FIELD(MaxInProgressMissionsCount);
    FIELD(CurrentStage);
    FIELD(ActiveMissionsIds);
    FIELD(SelectedSquadData);
    FIELD(MissionsInProgress);
    FIELD(MissionTotalStartsCount);
}

DESCRIBE(ScoutingMissionsManager) {}

ScoutingMissionsManager::ScoutingMissionsManager() {
    // The placement stays for every scouting reward, while TryTakeReward sets the window flag and
    // the header art anew for each claim.
    _settingsTakeReward.Placement = "Raid";
    _settingsTakeReward.IsWithWindow = false;
}

void ScoutingMissionsManager::Initialize() {
    _settings = &_configProvider->Get<ScoutingMissionsManagerSettings>();
    // IsAvailable asks this condition, which needs its injected services before the first
    // question.
    _objectCreator->InjectInstance(_settings->ActivationCondition);
    const auto& list = _settings->MainMissionsListConfig->List;
    // The highest stage in the list, which ActivateStage falls back to. Stages 0, 1 and 4 give 4.
    _lastStage = 0;
    for (const ScoutingMissionConfig* mission : list) {
        _lastStage = std::max(_lastStage, mission->Stage);
    }
    _activeMissions.clear();
    if (!_data.TryLoad(SaveKey)) {
        _data.Reset(NewRecord());
        // Set before the stage opens, because ActivateStage raises an event and a listener that
        // then asks HasReward should get an answer from the record.
        _isInit = true;
        ActivateStage(0);
        return;
    }
    // A damaged file may hold a number of places that the limits never give, and the garage has no parking for.
    const int places =
        std::clamp(_data->MaxInProgressMissionsCount, _settings->BaseInProgressMissionsLimit,
                   std::max(_settings->BaseInProgressMissionsLimit, _settings->MaxInProgressMissionsLimit));
    // The exchange stores the clamped number and returns the old one, so the flag tells whether
    // they differ. With a base of 2 and a limit of 3, a saved 7 becomes 3 and the flag is true.
    const bool isPlacesChanged = std::exchange(_data->MaxInProgressMissionsCount, places) != places;
    // Missions that have left the content are forgotten, offered or started; an offer that this empties opens its
    // stage again.
    auto& ids = _data->ActiveMissionsIds;
    const size_t offered = ids.size();
    const size_t started = _data->MissionsInProgress.size();
    std::erase_if(ids, [this](const std::string& id) { return !GetMissionsConfigFromId(id); });
    // Null records go as well, since the code below and Tick read each record without a check.
    std::erase_if(_data->MissionsInProgress, [this](const std::shared_ptr<MissionProgressData>& record) {
        return !record || !GetMissionsConfigFromId(record->MissionId);
    });
    // Keeps the order of the saved ids, so both lists stay in step.
    for (const std::string& id : ids) {
        _activeMissions.push_back(GetMissionsConfigFromId(id));
    }
    // A clock that ran ahead and was put right leaves a mission ending further off than the mission takes at its
    // slowest: it takes that time again from now.
    const DateTime now = _timeManager->CurrentDateTime();
    bool isRestarted = false;
    // For a mission of 3600 seconds, a record that ends in 7200 seconds is set to end in 3600, and
    // one that ends in 3000 is left alone. Finished records are skipped, as their finish time no
    // longer matters.
    for (const auto& record : _data->MissionsInProgress) {
        const DateTime latest =
            now + Duration::FromSeconds(MissionTime(*GetMissionsConfigFromId(record->MissionId), nullptr, nullptr));
        if (!record->IsCompleted && record->FinishTime > latest) {
            record->FinishTime = latest;
            isRestarted = true;
        }
    }
    _isInit = true;
    // Saves only when the repairs above changed something.
    if (ids.size() != offered || _data->MissionsInProgress.size() != started || isPlacesChanged || isRestarted) {
        _data.Save();
    }
    // CurrentStage keeps counting after the last stage, so it is held to the list here: a saved 7
    // with a last stage of 4 opens 4.
    if (ids.empty()) {
        ActivateStage(std::min(_data->CurrentStage, _lastStage));
    }
    // Raised on every load, even if nothing was dropped, for listeners that were added before the
    // record was there.
    ActiveMissionsChangeAction.Invoke();
}

// The slot count comes from the settings, so it has to be filled in here; the other fields keep
// their defaults.
ScoutingMissionsManager::PersistentData ScoutingMissionsManager::NewRecord() const {
    PersistentData data;
    data.MaxInProgressMissionsCount = _settings->BaseInProgressMissionsLimit;
    return data;
}

// Adds the stage's missions to the offer without clearing it, so callers must come with both lists
// empty. A stage without missions falls back to the last one: after stage 4 of 4 is won, stage 5
// finds nothing and stage 4 is offered again. The second call has stage equal to _lastStage, so
// the recursion goes no deeper. CurrentStage is left as it is.
void ScoutingMissionsManager::ActivateStage(int stage) {
    for (const ScoutingMissionConfig* mission : _settings->MainMissionsListConfig->List) {
        if (mission->Stage != stage) {
            continue;
        }
        _data->ActiveMissionsIds.push_back(mission->Id);
        _activeMissions.push_back(mission);
        _data.Save();
        // Raised once per mission, so a listener can see the offer while it is still partly
        // filled.
        ActiveMissionsChangeAction.Invoke();
    }
    if (_data->ActiveMissionsIds.empty() && stage != _lastStage) {
        ActivateStage(_lastStage);
    }
}

// Rolls every running mission whose time has come, including those that ended while the game was
// closed.
void ScoutingMissionsManager::Tick() {
    if (!_isInit) {
        return;
    }
    const DateTime now = _timeManager->CurrentDateTime();
    // Listeners must not change the list while it is walked; an index keeps a mistaken one from crashing it.
    for (size_t i = 0; i < _data->MissionsInProgress.size(); ++i) {
        // A copy of the pointer, so the record outlives a listener that removes it from the list.
        const std::shared_ptr<MissionProgressData> record = _data->MissionsInProgress[i];
        if (!record->IsCompleted && now >= record->FinishTime) {
            Complete(*record);
            MissionCompleteAction.Invoke(record);
        }
    }
}

// Fixes the result and saves it, but announces nothing: both callers raise MissionCompleteAction
// afterwards, so listeners find the result already stored.
void ScoutingMissionsManager::Complete(MissionProgressData& record) {
    record.IsCompleted = true;
    // Follows from the chance alone; FinalRewards pays the extra only together with a win.
    record.IsOverReward = record.Chance > 1;
    const float draw = GameRandom().Value();
    // A chance of 0.7 wins on a draw of 0.65 and loses on 0.75; an equal draw wins.
    record.IsWin = record.Chance >= draw;
    // Without a config there is nothing to name in the report, but the result is still saved.
    if (const ScoutingMissionConfig* mission = GetMissionsConfigFromId(record.MissionId)) {
        const double time = CalculateSquadMissionTime(*mission, record.SquadData);
        _analyticsManager->ReportScoutingFinish(mission->Id, mission->Title.Value.Term, mission->NumberInList,
                                                mission->Stage, _data->MissionTotalStartsCount,
                                                mission->Difficulty->Guid.Value, CarName(record.SquadData),
                                                record.Chance, record.IsWin ? "Win" : "Lose", static_cast<int>(time));
    }
    _data.Save();
}

// Takes the same two steps as Tick, without asking the clock.
void ScoutingMissionsManager::CompleteMissionProgress(const ScoutingMissionConfig& missionConfig) {
    const auto record = GetMissionData(missionConfig.Id);
    if (!record) {
        return;
    }
    Complete(*record);
    MissionCompleteAction.Invoke(record);
}

int ScoutingMissionsManager::SelectedTransportCapacity() const {
    return GetTransportCapacity(_data->SelectedSquadData.Transport);
}

bool ScoutingMissionsManager::HasReward() const {
    // Conditions may ask before the start-up work has loaded the record.
    return _isInit &&
           std::ranges::any_of(_data->MissionsInProgress, [](const auto& record) { return record->IsCompleted; });
}

bool ScoutingMissionsManager::IsAvailable() const {
    // Closed until Initialize has fetched the settings; open without any condition if the settings
    // have none.
    return _settings && (!_settings->ActivationCondition || _settings->ActivationCondition->IsValid());
}

bool ScoutingMissionsManager::CanStartProgressMission() const {
    const auto running =
        std::ranges::count_if(_data->MissionsInProgress, [](const auto& record) { return !record->IsCompleted; });
    // With 2 slots, one running mission and three finished ones, 1 is below 2 and another may
    // start.
    return running < _data->MaxInProgressMissionsCount;
}

const ScoutingMissionConfig* ScoutingMissionsManager::GetMissionsConfigFromId(const std::string& id) const {
    // Before the settings are fetched every id is unknown and gives null.
    return _settings ? _settings->MainMissionsListConfig->Find(id) : nullptr;
}

// The first match is the only one, because StartMissionProgress refuses a mission that already has
// a record. Callers get the live record, not a copy.
std::shared_ptr<MissionProgressData> ScoutingMissionsManager::GetMissionData(const std::string& missionId) const {
    for (const auto& record : _data->MissionsInProgress) {
        if (record->MissionId == missionId) {
            return record;
        }
    }
    return nullptr;
}

// The vector is new, so a caller may walk it while the manager's own list changes, but the records
// in it are shared with that list.
std::vector<std::shared_ptr<MissionProgressData>> ScoutingMissionsManager::GetCompletedMissions() const {
    std::vector<std::shared_ptr<MissionProgressData>> running;
    if (!_isInit) {
        return running;
    }
    for (const auto& record : _data->MissionsInProgress) {
        if (!record->IsCompleted) {
            running.push_back(record);
        }
    }
    return running;
}

bool ScoutingMissionsManager::IsTransportInvolvedInMission(const std::string& transportInstanceId) const {
    // Only running missions are searched, so a car is free again once its mission has finished,
    // even before the reward is taken.
    return std::ranges::any_of(GetCompletedMissions(),
                               [&](const auto& record) { return record->SquadData.Transport == transportInstanceId; });
}

bool ScoutingMissionsManager::IsHeroInvolvedInMission(const std::string& heroInstanceId) const {
    return std::ranges::any_of(GetCompletedMissions(), [&](const auto& record) {
        return std::ranges::find(record->SquadData.Heroes, heroInstanceId) != record->SquadData.Heroes.end();
    });
}

int ScoutingMissionsManager::GetTransportCapacity(const std::string& transportInstanceId) const {
    if (transportInstanceId.empty()) {
        return 0;
    }
    return GetTransportCapacity(_inventoryManager->GetItemByInstanceId<TransportItem>(transportInstanceId).get());
}

// The config's seats plus what the car's current effects add: 3 seats and an increment of 1 give
// 4.
int ScoutingMissionsManager::GetTransportCapacity(const TransportItem* transportItem) const {
    if (!transportItem) {
        return 0;
    }
    int capacity = transportItem->Config()->Capacity;
    if (const ExtensionCollection* effects = transportItem->CurrentEffects()) {
        if (const auto* extra = effects->TryGetExtension<IncreaseTransportCapacityExtension>()) {
            capacity += extra->Increment;
        }
    }
    return capacity;
}

void ScoutingMissionsManager::SelectHero(const HeroItem* heroItem) {
    if (!heroItem) {
        return;
    }
    auto& heroes = _data->SelectedSquadData.Heroes;
    const int seats = SelectedTransportCapacity();
    // Checked before the seats, so that a chosen hero can be taken out of a full squad. With 2
    // seats and heroes A and B, choosing A leaves B, choosing C then gives B and C, and choosing D
    // gives B and D.
    if (const auto found = std::ranges::find(heroes, heroItem->InstanceId); found != heroes.end()) {
        heroes.erase(found);
    } else if (static_cast<int>(heroes.size()) < seats) {
        heroes.push_back(heroItem->InstanceId);
    } else if (!heroes.empty()) {
        heroes.back() = heroItem->InstanceId;
    } else {
        // No car, so no seat to put the hero in.
        return;
    }
    _data.Save();
    SelectedHeroesChangedAction.Invoke();
}

void ScoutingMissionsManager::SelectBooster(const BoosterItem* boosterItem) {
    // Only the id is noted here; the booster stays in the inventory until a mission starts with
    // it.
    _data->SelectedSquadData.Booster = boosterItem ? boosterItem->InstanceId : std::string();
    _data.Save();
    SelectedBoosterChangedAction.Invoke();
}

void ScoutingMissionsManager::SelectTransport(const TransportItem* transportItem) {
    _data->SelectedSquadData.Transport = transportItem ? transportItem->InstanceId : std::string();
    _data.Save();
    // Trims the squad before the car is announced, so that listeners to that event find no more
    // heroes than seats.
    UpdateHeroPlacesCount(GetTransportCapacity(transportItem));
    SelectedTransportChangedAction.Invoke();
}

// Cuts from the end, so the heroes chosen first keep their seats. More seats than heroes change
// nothing and raise no event.
void ScoutingMissionsManager::UpdateHeroPlacesCount(int count) {
    auto& heroes = _data->SelectedSquadData.Heroes;
    if (count < static_cast<int>(heroes.size())) {
        // Held at 0 because resize takes an unsigned size, and a negative count would turn into a
        // huge one.
        heroes.resize(std::max(count, 0));
        _data.Save();
        SelectedHeroesChangedAction.Invoke();
    }
}

void ScoutingMissionsManager::ClearSelectedSquad() {
    // Raises no selection event, so a caller that shows the squad has to refresh its view itself.
    _data->SelectedSquadData = {};
}

double ScoutingMissionsManager::CalculateHeroWeight(const ScoutingMissionConfig& missionConfig,
                                                    const HeroItem* heroItem) const {
    if (!heroItem) {
        return 0;
    }
    // The level plus 1, raised to the star parts plus 1 over 26. Level 24 with 12 star parts gives
    // 25 to the power 0.5, which is 5; level 0 gives 1 whatever the stars.
    const float weight =
        std::pow(static_cast<float>(heroItem->Level() + 1), static_cast<float>(heroItem->StarPartsCount() + 1) / 26.0f);
    // The null check keeps a hero without a type from matching a mission without one. With a
    // modifier of 1.5 a matching weight of 5 becomes 7.5.
    if (heroItem->Config()->HeroType && heroItem->Config()->HeroType == missionConfig.MissionType) {
        return _settings->TypeMatchPowerModifier * weight;
    }
    return weight;
}

double ScoutingMissionsManager::CalculateSquadPower(const ScoutingMissionConfig& missionConfig,
                                                    const ScoutingSquadData& squadData) const {
    double sum = 0;
    for (const std::string& id : squadData.Heroes) {
        // A hero no longer in the inventory comes back as null and weighs 0.
        sum += CalculateHeroWeight(missionConfig, _inventoryManager->GetItemByInstanceId<HeroItem>(id).get());
    }
    if (const auto car = _inventoryManager->GetItemByInstanceId<TransportItem>(squadData.Transport)) {
        if (const ExtensionCollection* effects = car->CurrentEffects()) {
            if (const auto* power = effects->TryGetExtension<IncreaseSquadPowerExtension>()) {
                // Worked out from the heroes' sum and the car's level, then added on top, so it
                // must follow the loop.
                sum += power->Calculate(sum, car->Level());
            }
        }
    }
    // Weights of 5 and 3 with a car bonus of 2 make a power of 1000.
    return sum * 100;
}

// Gives percentage points, which CalculateChance later divides by 100. The general effect and the
// effect by type add up: 10 and 5 points make 15, or 0.15 of chance.
double ScoutingMissionsManager::CaclulateBoosterWeight(const ScoutingMissionConfig& missionConfig,
                                                       const ScoutingSquadData& squadData) const {
    const auto booster = _inventoryManager->GetItemByInstanceId<BoosterItem>(squadData.Booster);
    if (!booster || !booster->Config()->Effects) {
        return 0;
    }
    const ExtensionCollection& effects = *booster->Config()->Effects;
    double points = 0;
    if (const auto* chance = effects.TryGetExtension<MissionSuccessChanceModifier>()) {
        points += chance->Calculate(1, 0);
    }
    if (const auto* byType = effects.TryGetExtension<MissionSuccessChanceModifierByType>()) {
        // A booster for another mission type still counts, with its own value for that case.
        points += byType->MissionType == missionConfig.MissionType ? byType->AdditionalChanceByType
                                                                   : byType->AdditionalChanceOtherType;
    }
    return points;
}

double ScoutingMissionsManager::CalculateTransportWeight(const ScoutingSquadData& squadData) const {
    const auto car = _inventoryManager->GetItemByInstanceId<TransportItem>(squadData.Transport);
    if (!car) {
        return 0;
    }
    // Also in percentage points, growing with the level: a car with a maximum of 20 adds 10 at
    // level 10 and the full 20 at level 30.
    return static_cast<float>(car->Level() + 10) / 40.0f * static_cast<float>(car->Config()->MaxAddScoutingWinChance);
}

// Adds three sums of percentage points. A squad power of 1000 against a mission power of 20 gives
// 50; with 10 from the booster and 10 from the car the chance is 0.7.
double ScoutingMissionsManager::CalculateChance(const ScoutingMissionConfig& missionConfig,
                                                const ScoutingSquadData& squadData) const {
    // A mission without a power gets nothing from its heroes, which avoids dividing by zero.
    const double power =
        missionConfig.Power > 0 ? CalculateSquadPower(missionConfig, squadData) / missionConfig.Power : 0;
    const double raw = power + CaclulateBoosterWeight(missionConfig, squadData) + CalculateTransportWeight(squadData);
    const float chance = static_cast<float>(raw) / 100.0f;
    if (chance <= 1) {
        return chance;
    }
    // Above 1 only the square root of the surplus points counts: 125 points give 1.05 and 200 give
    // 1.1. Staying above 1 matters, since that is what marks the extra reward.
    return (std::sqrt(100.0f * chance - 100.0f) + 100.0f) / 100.0f;
}

// Both reductions are worked out from the full time, not one from what the other leaves. If the
// car takes 900 seconds and the booster 1800 off 3600, then 900 remain. Either item may be null
// and then takes nothing off.
double ScoutingMissionsManager::MissionTime(const ScoutingMissionConfig& missionConfig,
                                            const TransportItem* transportItem, const BoosterItem* boosterItem) const {
    const double full = missionConfig.TimeToComplete;
    double time = full;
    if (transportItem) {
        if (const ExtensionCollection* effects = transportItem->CurrentEffects()) {
            if (const auto* reduce = effects->TryGetExtension<ReduceMissionTimeExtension>()) {
                time -= reduce->Calculate(full, transportItem->Level());
            }
        }
    }
    if (boosterItem && boosterItem->Config()->Effects) {
        if (const auto* reduce = boosterItem->Config()->Effects->TryGetExtension<ReduceMissionTimeExtension>()) {
            time -= reduce->Calculate(full, 0);
        }
    }
    return time;
}

double ScoutingMissionsManager::CalculateSquadMissionTime(const ScoutingMissionConfig& missionConfig,
                                                          const ScoutingSquadData& squadData) const {
    // The temporaries returned by the inventory live until the whole call has ended, so the raw
    // pointers hold throughout MissionTime.
    return MissionTime(missionConfig, _inventoryManager->GetItemByInstanceId<TransportItem>(squadData.Transport).get(),
                       _inventoryManager->GetItemByInstanceId<BoosterItem>(squadData.Booster).get());
}

// The squad's own car with the booster given instead of the squad's; null shows the time without a
// booster.
double ScoutingMissionsManager::CalculateSquadMissionTimeBooster(const ScoutingMissionConfig& missionConfig,
                                                                 const ScoutingSquadData& squadData,
                                                                 const BoosterItem* boosterItem) const {
    return MissionTime(missionConfig, _inventoryManager->GetItemByInstanceId<TransportItem>(squadData.Transport).get(),
                       boosterItem);
}

// The counterpart for a car: the squad's booster stays and the car given replaces the squad's.
double ScoutingMissionsManager::CalculateSquadMissionTimeTransport(const ScoutingMissionConfig& missionConfig,
                                                                   const ScoutingSquadData& squadData,
                                                                   const TransportItem* transportItem) const {
    return MissionTime(missionConfig, transportItem,
                       _inventoryManager->GetItemByInstanceId<BoosterItem>(squadData.Booster).get());
}

std::string ScoutingMissionsManager::CarName(const ScoutingSquadData& squadData) const {
    const auto car = _inventoryManager->GetItemByInstanceId<TransportItem>(squadData.Transport);
    // The reports identify a car by its config's Guid; without a car the name is empty.
    return car ? car->Config()->Guid.Value : std::string();
}

void ScoutingMissionsManager::StartMissionProgress(const ScoutingMissionConfig& missionConfig,
                                                   const ScoutingSquadData& squadData) {
    // Checked first, so with every slot taken the player gets the offer or the message, whichever
    // mission was asked for.
    if (!CanStartProgressMission()) {
        const OfferConfig* offer = _settings->ExpandQueueOffer;
        if (!offer || _offerManager->IsBoughtLocalSave(*offer)) {
            _systemMessageManager->CreateAttantionMessage(_settings->CannotStartMissionMessage.ToString());
        } else {
            _offerManager->ShowWindowOffer(*offer, "Max mission queue", nullptr);
        }
        return;
    }
    // A finished mission whose reward was not taken still has its record and blocks a new start as
    // well.
    if (GetMissionData(missionConfig.Id)) {
        Log::Error("Cant start mission " + missionConfig.Id + " its now in progress");
        return;
    }
    auto record = std::make_shared<MissionProgressData>();
    record->MissionId = missionConfig.Id;
    record->SquadData = squadData;
    // Time and chance look the booster up in the inventory, so both must be worked out before it
    // is removed below.
    const double duration = CalculateSquadMissionTime(missionConfig, record->SquadData);
    // With a duration below zero this lies in the past, and the next Tick completes the mission.
    record->FinishTime = _timeManager->CurrentDateTime() + Duration::FromSeconds(duration);
    record->Chance = static_cast<float>(CalculateChance(missionConfig, record->SquadData));
    if (const auto booster = _inventoryManager->GetItemByInstanceId<BoosterItem>(squadData.Booster)) {
        // The booster is used up at the start, whatever the result will be.
        _inventoryManager->TryRemove(booster->Config(), 1, "");
    }
    _data->MissionsInProgress.push_back(record);
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().StartScouting);
    MissionStartAction.Invoke(record);
    // Counted before the report, so the first mission ever started is reported as number 1.
    ++_data->MissionTotalStartsCount;
    // Comes after the listeners, so a selection that one of them clears is stored as well.
    _data.Save();
    _analyticsManager->ReportScoutingStart(missionConfig.Id, missionConfig.Title.Value.Term, missionConfig.NumberInList,
                                           missionConfig.Stage, _data->MissionTotalStartsCount,
                                           missionConfig.Difficulty->Guid.Value, CarName(record->SquadData),
                                           record->Chance, static_cast<int>(duration));
}

// Builds the list to be paid from clones, in three steps: collect what the car's effects give,
// scale the mission's currencies, then merge in the additional rewards. The config's rewards keep
// their values, so a later claim starts from the same numbers.
std::vector<std::shared_ptr<IReward>> ScoutingMissionsManager::FinalRewards(const ScoutingMissionConfig& missionConfig,
                                                                            const MissionProgressData& record) const {
    const bool isWin = record.IsWin;
    double baseFactor = isWin ? 1 : _settings->LoseRewardModifier;
    // Stays 0 unless the mission was won with a chance above 1.
    double extraFactor = isWin && record.IsOverReward ? _settings->DefaultExtraRewardModifier : 0;
    const IncreaseCurrencyRewardExtension* currencyBonus = nullptr;
    std::vector<std::shared_ptr<IReward>> additional;
    int level = 0;
    // The car's level and effects are read at the claim, not at the start; a car that is gone
    // gives no bonus.
    if (const auto car = _inventoryManager->GetItemByInstanceId<TransportItem>(record.SquadData.Transport)) {
        level = car->Level();
        if (const ExtensionCollection* effects = car->CurrentEffects()) {
            if (const auto* extra = effects->TryGetExtension<IncreaseExtraRewardExtension>();
                extra && isWin && record.IsOverReward) {
                // Added to the settings' modifier, not multiplied: 0.5 and 0.2 make 0.7.
                extraFactor += extra->Calculate(1, level);
            }
            if (const auto* bonus = effects->TryGetExtension<IncreaseCurrencyRewardExtension>()) {
                const auto wanted = isWin ? ScoutingMissionResultCondition::Win : ScoutingMissionResultCondition::Lose;
                if (bonus->MissionResultCondition == wanted) {
                    currencyBonus = bonus;
                }
            }
            if (const auto* more = effects->TryGetExtension<AdditionalRewardExtension>();
                more && isWin && more->Reward &&
                (!more->MissionDifficulty || more->MissionDifficulty == missionConfig.Difficulty)) {
                // A clone: merging into the config's own reward would make it grow with every claim.
                _objectCreator->InjectInstance(more->Reward);
                additional.push_back(more->Reward->Clone());
            }
            if (effects->TryGetExtension<AdditionalInvestorRewardExtension>() && isWin) {
                if (auto investor = _investorManager->GetReward()) {
                    additional.push_back(investor->Clone());
                }
            }
        }
    }
    std::vector<std::shared_ptr<IReward>> rewards;
    for (const auto& reward : missionConfig.Rewards) {
        const auto* currency = dynamic_cast<const CurrencyAmount*>(reward.get());
        // A lost mission skips items and other currencies before any clone is made.
        if (!isWin && (!currency || currency->Type != _settings->ExpCurrency)) {
            continue;
        }
        // Injected before Clone, which may itself need a service, as ParkingPlaceReward's does.
        _objectCreator->InjectInstance(reward);
        auto clone = reward->Clone();
        if (auto* amount = dynamic_cast<CurrencyAmount*>(clone.get())) {
            // Read from the config's reward, so all three parts of the sum rest on the same
            // unscaled value.
            const double base = currency->Value;
            const double bonus = currencyBonus && currencyBonus->CurrencyConfig == amount->Type
                                     ? currencyBonus->Calculate(base, level)
                                     : 0;
            // A win with a base of 100, an extra factor of 0.5 and a bonus of 20 pays 170. A loss
            // with a modifier of 0.3 and no bonus pays 30.
            amount->Value = baseFactor * base + extraFactor * base + bonus;
        }
        rewards.push_back(clone);
    }
    // Runs after the scaling, so additional rewards are paid as they are, without the factors.
    for (const auto& reward : additional) {
        const auto same = std::ranges::find_if(rewards, [&](const auto& owned) { return owned->SameAs(reward.get()); });
        // A reward may be alike and still refuse to merge, as ParkingPlaceReward does; it then
        // gets an entry of its own.
        if (same == rewards.end() || !(*same)->Merge(reward.get())) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

void ScoutingMissionsManager::TryTakeReward(const ScoutingMissionConfig& missionConfig, bool shouldOpenRewardWindow) {
    const auto record = GetMissionData(missionConfig.Id);
    if (!record || !record->IsCompleted) {
        return;
    }
    auto rewards = FinalRewards(missionConfig, *record);
    // A lost mission stays on offer and can be started again once its record is gone.
    if (record->IsWin) {
        std::erase(_data->ActiveMissionsIds, missionConfig.Id);
        // Compares addresses, so the caller must pass the content's own config and not a copy;
        // otherwise the mission would stay in _activeMissions.
        std::erase(_activeMissions, &missionConfig);
    }
    _settingsTakeReward.IsWithWindow = shouldOpenRewardWindow;
    _settingsTakeReward.StateReward = record->IsWin ? StateReward::Victory : StateReward::Defeat;
    // The result of Accept is dropped on purpose; the steps below do not wait for it.
    static_cast<void>(_rewardManager->Accept(std::move(rewards), _settingsTakeReward));
    // The stage ends with its last win. CurrentStage rises without a limit, and ActivateStage
    // deals with numbers past the last stage.
    if (_activeMissions.empty()) {
        ++_data->CurrentStage;
        ActivateStage(_data->CurrentStage);
    }
    std::erase(_data->MissionsInProgress, record);
    _data.Save();
    // Raised once the record is gone, so that a listener asking HasReward gets the new answer.
    ActiveMissionsChangeAction.Invoke();
}

void ScoutingMissionsManager::IncreaseMaxInProgressMissionsCount(bool isCallEvent, int count) {
    // At the limit nothing is saved or announced.
    if (_data->MaxInProgressMissionsCount >= _settings->MaxInProgressMissionsLimit) {
        return;
    }
    // With 2 places, a limit of 3 and a count of 2, the result is 3 and the rest is lost.
    _data->MaxInProgressMissionsCount =
        std::min(_data->MaxInProgressMissionsCount + count, _settings->MaxInProgressMissionsLimit);
    _data.Save();
    // A caller that passes false must raise the event itself later, as ParkingPlaceReward does in
    // CallRewardEvent.
    if (isCallEvent) {
        MaxInProgressMissionsCountChangedAction.Invoke();
    }
}

void ScoutingMissionsManager::ResetProgress() {
    // The new record does not touch this list, and ActivateStage only appends, so the old offer
    // would otherwise remain in it.
    _activeMissions.clear();
    _data.Reset(NewRecord());
    ActivateStage(0);
}

// Leaves the offer alone, so the mission can be started again if it is still there. The save and
// the event follow even when there was no record.
void ScoutingMissionsManager::DeleteMissionProgress(const ScoutingMissionConfig& missionConfig) {
    if (const auto record = GetMissionData(missionConfig.Id)) {
        std::erase(_data->MissionsInProgress, record);
    }
    _data.Save();
    ActiveMissionsChangeAction.Invoke();
}

}  // namespace cr
