#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/i_table_record.h"
#include "app/sheets/online_config_base.h"
#include "engine/localization/localized_string.h"

namespace cr {

class ICondition;
class IReward;
class QuestsCollection;
class Sprite;

// One day of the weekly event: its quests, whose category is the collection's id, and the reward for finishing them.
class WeeklyQuestsDayConfig : public Object, public ITableRecord {
    REFLECTED(WeeklyQuestsDayConfig, Object)

public:
    const cr::QuestsCollection* QuestsCollection = nullptr;
    std::vector<std::shared_ptr<IReward>> Rewards;

    const std::string& QuestCollectionId() const { return _questCollectionId; }
    void CompleteLoad() override;

private:
    std::string _questCollectionId;
    std::vector<std::string> _rewardCurrencyTypes;
    std::vector<double> _rewardCurrencyValues;
};

// An event of several days, from the rows of the weekly sheet under the config's ID; the number of days is its
// length in days.
class WeeklyQuestsEventConfig : public OnlineConfigBase {
    REFLECTED(WeeklyQuestsEventConfig, OnlineConfigBase)

public:
    LocalizedString Title;
    const Sprite* Icon = nullptr;
    std::vector<std::shared_ptr<WeeklyQuestsDayConfig>> Days;

    void Validate() const override;
};

// When the weekly events start, and which run; only the first is ever used.
class WeeklyQuestsConfig : public Asset {
    REFLECTED(WeeklyQuestsConfig, Asset)

public:
    std::shared_ptr<ICondition> ActivationCondition;
    std::vector<const WeeklyQuestsEventConfig*> Events;

    void Validate() const override;
};

}  // namespace cr
