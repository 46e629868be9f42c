#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/configs/localized_text.h"
#include "app/sheets/i_table_record.h"
#include "app/sheets/online_config_base.h"
#include "engine/content/asset.h"

namespace cr {

class CurrencyConfig;
class ICondition;
class OfferConfig;
class IReward;
class ScoutingMissionDifficulty;
class ScoutingMissionType;

// One parsed row group of the missions sheet: a filled "UID" cell and the rows below it. Each row may add a reward.
class ScoutingMissionOnlineData : public Object, public ITableRecord {
    REFLECTED(ScoutingMissionOnlineData, Object)

public:
    std::string Id;
    int QuestNumber = 0;
    LocalizedString Title;
    const ScoutingMissionType* MissionType = nullptr;
    float TimeToComplete = 0;
    const ScoutingMissionDifficulty* Difficulty = nullptr;
    int Stage = 0;
    double Power = 0;
    std::vector<std::shared_ptr<IReward>> Rewards;

    void CompleteLoad() override {}
};

// A scouting mission: a timed job for a squad of heroes in a car. Saves name it by its Id.
class ScoutingMissionConfig : public Asset {
    REFLECTED(ScoutingMissionConfig, Asset)

public:
    std::string Id;
    // Its number in the list, for the reports.
    int NumberInList = 0;
    LocalizedText Title;
    // Heroes of the same type weigh more.
    const ScoutingMissionType* MissionType = nullptr;
    const ScoutingMissionDifficulty* Difficulty = nullptr;
    // The stage at which it is offered.
    int Stage = 0;
    // Seconds, before any car shortens it.
    float TimeToComplete = 0;
    // What the squad's power is measured against.
    double Power = 0;
    // What it pays; a lost mission pays only the experience currency among them.
    std::vector<std::shared_ptr<IReward>> Rewards;

    // Takes everything from a parsed row group.
    void ConfigurateFromOnline(const ScoutingMissionOnlineData& data);
    // In the current language, or in the one given.
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const;

    void Validate() const override;
};

// The missions that the game offers, in order, and the rows of the sheet that they are made from.
class ScoutingMissionsListConfig : public OnlineConfigBase {
    REFLECTED(ScoutingMissionsListConfig, OnlineConfigBase)

public:
    std::vector<const ScoutingMissionConfig*> List;

    // The mission with that Id, or null.
    const ScoutingMissionConfig* Find(const std::string& id) const;
    // The row groups of the sheet, for the tooling that makes the missions of the list from them.
    const std::vector<std::shared_ptr<ScoutingMissionOnlineData>>& QuestOnlineDatas() const {
        return _questOnlineDatas;
    }

    // Ids are unique.
    void Validate() const override;

private:
    std::vector<std::shared_ptr<ScoutingMissionOnlineData>> _questOnlineDatas;
};

// The rules and numbers of scouting.
class ScoutingMissionsManagerSettings : public Asset {
    REFLECTED(ScoutingMissionsManagerSettings, Asset)

public:
    // Scouting is open while it holds; its holder injects it.
    std::shared_ptr<ICondition> ActivationCondition;
    // Shown when every mission slot is taken, until it is bought.
    const OfferConfig* ExpandQueueOffer = nullptr;
    // The toast when every mission slot is taken and the offer was bought.
    LocalizedText CannotStartMissionMessage;
    const ScoutingMissionsListConfig* MainMissionsListConfig = nullptr;
    // Mission slots of a new player, and the most that rewards can raise them to.
    int BaseInProgressMissionsLimit = 2;
    int MaxInProgressMissionsLimit = 3;
    // On a hero's weight when the hero's type is the mission's.
    double TypeMatchPowerModifier = 1;
    // On the experience paid for a lost mission.
    double LoseRewardModifier = 1;
    // On the currencies of a won mission whose chance was above 1.
    double DefaultExtraRewardModifier = 1;
    // The only currency that a lost mission pays.
    const CurrencyConfig* ExpCurrency = nullptr;
};

}  // namespace cr
