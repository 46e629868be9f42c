/*
 * Holds the scouting missions, their list and the numbers that govern them, and checks them for
 * mistakes. A sheet is parsed into ScoutingMissionOnlineData row groups, which the list config
 * keeps; ConfigurateFromOnline copies such a group into a mission. At run time the scouting
 * manager reaches the missions through its settings, by Find or by walking List.
 */
#include "meta/scouting/scouting_mission_config.h"

#include <set>

#include "app/sheets/converters/localized_string_converter.h"
#include "economy/wallet/currency_config.h"
#include "meta/offers/offer_config.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/reward_converter.h"
#include "meta/scouting/scouting_mission_type.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(ScoutingMissionOnlineData) {
    FIELD(Id).Column("UID");
    FIELD(QuestNumber).Column("MissionNumber");
    FIELD(Title).Column("Title").Converter<LocalizedStringConverter>();
    // The column name is empty here because the converter reads a column of its own, "MissionType"
    // in this case.
    FIELD(MissionType).Column("").Converter<ScoutingMissionTypeConverter>();
    FIELD(TimeToComplete).Column("TimeToComplete");
    FIELD(Difficulty).Column("").Converter<ScoutingMissionDifficultyConverter>();
    FIELD(Stage).Column("MissionStage");
    FIELD(Power).Column("Power");
    FIELD(Rewards).Column("").Converter<RewardConverter>();
}

DESCRIBE(ScoutingMissionConfig) {
    FIELD(Id).Required();
    FIELD(NumberInList);
    FIELD(Title);
    FIELD(MissionType).Required();
    FIELD(Difficulty).Required();
    FIELD(Stage);
    FIELD(TimeToComplete);
    FIELD(Power);
    FIELD(Rewards);
}

void ScoutingMissionConfig::ConfigurateFromOnline(const ScoutingMissionOnlineData& data) {
    Id = data.Id;
    NumberInList = data.QuestNumber;
    Title.Value = data.Title;
    MissionType = data.MissionType;
    Difficulty = data.Difficulty;
    Stage = data.Stage;
    TimeToComplete = data.TimeToComplete;
    Power = data.Power;
    // Copies the pointers, not the rewards, so the mission and the parsed row group share the same
    // reward objects. Whoever changes a reward's value must clone it first.
    Rewards = data.Rewards;
}

std::string ScoutingMissionConfig::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return overrideLanguage.empty() ? Title.ToString() : Title.OverrideLanguage(overrideLanguage);
}

void ScoutingMissionConfig::Validate() const {
    // Car and booster reductions are taken off this time, so it has to start above zero.
    Require(TimeToComplete > 0, "A scouting mission needs a TimeToComplete above 0");
}

DESCRIBE(ScoutingMissionsListConfig) {
    FIELD(List);
    FIELD(_questOnlineDatas).Column("").Delimiter("UID");
}

const ScoutingMissionConfig* ScoutingMissionsListConfig::Find(const std::string& id) const {
    for (const ScoutingMissionConfig* mission : List) {
        // Tolerates an empty entry in the list, which Validate rejects.
        if (mission && mission->Id == id) {
            return mission;
        }
    }
    return nullptr;
}

void ScoutingMissionsListConfig::Validate() const {
    std::set<std::string> ids;
    for (const ScoutingMissionConfig* mission : List) {
        // The insert fails for an id that is already in the set, so the ids a, b, a are rejected
        // at the third entry. Find would otherwise never reach that one. A null entry is rejected
        // too.
        Require(mission && ids.insert(mission->Id).second, "Scouting mission ids must be unique");
    }
}

DESCRIBE(ScoutingMissionsManagerSettings) {
    FIELD(ActivationCondition).Required();
    FIELD(ExpandQueueOffer);
    FIELD(ExpandQueueOffer);
    FIELD(CannotStartMissionMessage);
    FIELD(MainMissionsListConfig).Required();
    FIELD(BaseInProgressMissionsLimit);
    FIELD(MaxInProgressMissionsLimit);
    FIELD(TypeMatchPowerModifier);
    FIELD(LoseRewardModifier);
    FIELD(DefaultExtraRewardModifier);
    FIELD(ExpCurrency).Required();
}

}  // namespace cr
