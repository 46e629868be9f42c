/*
 * Counts finished scouting missions against one or more targets. The config says which missions
 * fit and how many are wanted, and the saved data holds a counter for each target. Initialize
 * sizes those counters, OnActivate listens for completed missions, and Count filters a mission by
 * type, difficulty and chance before it raises a counter and reports the change. Progress and
 * completion read the sums of the two lists, while Count pairs them by index, so Type, TargetCount
 * and the counters have to keep the same order.
 */
#include "quests/kinds/scouting_quests.h"

#include <algorithm>
#include <numeric>

#include "app/configs/sprite_dictionary.h"
#include "app/formatters/currency_formatter.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_manager.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "meta/scouting/scouting_mission_type.h"
#include "quests/model/quest_online_data.h"
#include "world/garage/garage_focus_ability.h"

namespace cr {

DESCRIBE(CompleteScoutingMissionFewTimesConfig) {
    FIELD(Type);
    FIELD(TargetCount);
    FIELD(ChanceValue);
    FIELD(ChanceComparisonResult);
    FIELD(Difficulty);
}

DESCRIBE(CompleteScoutingMissionFewTimesData) {
    FIELD(Counters);
}

DESCRIBE(CompleteScoutingMissionFewTimesQuest) {}

void CompleteScoutingMissionFewTimesConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    Type = data.MissionType;
    TargetCount = data.MissionCount;
    ChanceValue = data.MissionChanceValue;
    // A plain cast with no range check: the online numbers have to match the values of
    // ComparisonResultFull.
    ChanceComparisonResult = static_cast<ComparisonResultFull>(data.MissionChanceComparisonResult);
    Difficulty = data.MissionDifficulty;
}

void CompleteScoutingMissionFewTimesConfig::Validate() const {
    Require(!TargetCount.empty(), "The scouting quest " + Id + " has no mission count");
    // A type that content lacks is dropped from the list; its count then serves no type.
    if (!Type.empty() && Type.size() != TargetCount.size()) {
        Log::Warning("The scouting quest " + Id + " has " + std::to_string(TargetCount.size()) +
                     " mission counts for " + std::to_string(Type.size()) + " mission types");
    }
}

void CompleteScoutingMissionFewTimesQuest::Initialize(const QuestConfig<>& config) {
    Quest::Initialize(config);
    // A saved list of another length is kept: it belongs to a definition that has changed since.
    if (Data->Counters.empty()) {
        // One zero for each target, so targets of 3 and 5 start as 0 and 0. Only an empty list is
        // filled, which leaves saved progress alone.
        Data->Counters.assign(TypedConfig->TargetCount.size(), 0);
    }
}

const Sprite* CompleteScoutingMissionFewTimesQuest::Icon() const {
    return SpriteDictionary::Find("icon_geotag_done", Quest::Icon());
}

int CompleteScoutingMissionFewTimesQuest::CounterSum() const {
    return std::accumulate(Data->Counters.begin(), Data->Counters.end(), 0);
}

int CompleteScoutingMissionFewTimesQuest::TargetSum() const {
    return std::accumulate(TypedConfig->TargetCount.begin(), TypedConfig->TargetCount.end(), 0);
}

std::string CompleteScoutingMissionFewTimesQuest::Current() const {
    return CurrencyFormatter::ToShortCurrency(CounterSum());
}

std::string CompleteScoutingMissionFewTimesQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TargetSum());
}

bool CompleteScoutingMissionFewTimesQuest::CanBrowse() const {
    return _missionsManager->IsAvailable();
}

bool CompleteScoutingMissionFewTimesQuest::EnsureConditionMet() {
    // The sums can stand in for a check of each type because Count never lifts a typed counter
    // past its target. With targets 2 and 3, counters 2 and 1 give 3 of 5, and a further mission
    // of the first type adds nothing.
    return CounterSum() >= TargetSum();
}

void CompleteScoutingMissionFewTimesQuest::OnActivate() {
    _missionsManager->MissionCompleteAction
        .AddListener(this, [this](const std::shared_ptr<MissionProgressData>& mission) { Count(*mission); })
        .AddTo(Disposable);
}

void CompleteScoutingMissionFewTimesQuest::Count(const MissionProgressData& mission) {
    const ScoutingMissionConfig* config = _missionsManager->GetMissionsConfigFromId(mission.MissionId);
    if (!config || !IsCounting()) {
        return;
    }
    // Without types the index stays 0 and the first counter takes the mission; no cap applies to
    // it here, only IsCounting above.
    size_t index = 0;
    if (const auto& types = TypedConfig->Type; !types.empty()) {
        // Types match by guid value, not by address. A null entry, or a mission without a type,
        // matches nothing.
        const auto sameType = [config](const ScoutingMissionType* type) {
            return type && config->MissionType && type->Guid.Value == config->MissionType->Guid.Value;
        };
        // When nothing matches, the index equals types.size(), which the test below turns away
        // before it reads a counter.
        index = static_cast<size_t>(std::ranges::find_if(types, sameType) - types.begin());
        // A type of its own, and a count that is still short of its target.
        if (index == types.size() || index >= Data->Counters.size() || index >= TypedConfig->TargetCount.size() ||
            Data->Counters[index] >= TypedConfig->TargetCount[index]) {
            return;
        }
    } else if (Data->Counters.empty()) {
        return;
    }
    // Difficulties are compared by address, so both configs must point to the same object.
    if (TypedConfig->Difficulty && TypedConfig->Difficulty != config->Difficulty) {
        return;
    }
    if (TypedConfig->ChanceComparisonResult != ComparisonResultFull::None) {
        const float chance = mission.Chance;
        // Reduced to a sign for ResultIs: with a ChanceValue of 0.5, a mission at 0.4 gives -1,
        // one at 0.5 gives 0 and one at 0.7 gives 1.
        const int compare = chance < TypedConfig->ChanceValue ? -1 : chance > TypedConfig->ChanceValue ? 1 : 0;
        if (!ComparisonExtensions::ResultIs(compare, TypedConfig->ChanceComparisonResult)) {
            return;
        }
    }
    Data->Counters[index] += 1;
    NotifyProgressChanged();
}

std::string CompleteScoutingMissionFewTimesQuest::TypeList() const {
    std::string list;
    const auto& types = TypedConfig->Type;
    for (size_t i = 0; i < types.size(); ++i) {
        if (!types[i]) {
            continue;
        }
        const std::string name = types[i]->MissionTypeTitle.ToString();
        // The bounds are tested first because the saved counters may differ in length from Type; a
        // type without a counter shows as not reached.
        const bool isReached = i < Data->Counters.size() && i < TypedConfig->TargetCount.size() &&
                               Data->Counters[i] >= TypedConfig->TargetCount[i];
        if (!list.empty()) {
            list += ", ";
        }
        // The second tag brings back full opacity, which keeps the dimming off the comma and the
        // names that follow.
        list += isReached ? Format("<alpha=#88>{0}<alpha=#FF>", name) : name;
    }
    return list;
}

std::string CompleteScoutingMissionFewTimesQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    const auto& config = *TypedConfig;
    const int firstCount = config.TargetCount.empty() ? 0 : config.TargetCount.front();
    const ScoutingMissionType* firstType = config.Type.empty() ? nullptr : config.Type.front();
    std::optional<std::string> typeName;
    if (firstType) {
        typeName = firstType->MissionTypeTitle.OverrideLanguage(overrideLanguage);
    }
    std::optional<std::string> difficulty;
    if (config.Difficulty) {
        difficulty = config.Difficulty->Name.OverrideLanguage(overrideLanguage);
    }
    // The argument order fixes the placeholder numbers that the translations use. A ChanceValue of
    // 0.75 is shown as 75, without decimals.
    return Format(Translate(config.LocalizationKey(), overrideLanguage), firstCount, typeName, difficulty,
                  FormatNumber(config.ChanceValue * 100, "F0"), TypeList());
}

void CompleteScoutingMissionFewTimesQuest::Browse() {
    if (auto* garage = _unitManager->Get<GarageFocusAbility>()) {
        // Not awaited: the camera flies and the scouting map opens while the caller goes on.
        garage->Focus();
    }
}

}  // namespace cr
