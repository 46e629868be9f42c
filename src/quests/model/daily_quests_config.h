#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/i_table_record.h"
#include "app/sheets/online_config_base.h"

namespace cr {

class CurrencyConfig;
class ICondition;
class IReward;
class QuestsCollection;

// One stop on the daily bar: the experience it takes, and what it pays once.
class DailyQuestsStage : public Object, public ITableRecord {
    REFLECTED(DailyQuestsStage, Object)

public:
    double Limit = 0;
    std::vector<std::shared_ptr<IReward>> Rewards;

    void CompleteLoad() override;

private:
    std::vector<std::string> _rewardCurrencyTypes;
    std::vector<double> _rewardCurrencyValues;
};

// The location's daily set: its quests, the experience their rewards fill, and the stages along the bar, from the
// rows of the daily sheet under the config's ID.
class DailyQuestsConfig : public OnlineConfigBase {
    REFLECTED(DailyQuestsConfig, OnlineConfigBase)

public:
    // Daily quests run only once it holds; none holds at once.
    std::shared_ptr<ICondition> ActivationCondition;
    const CurrencyConfig* ExpCurrency = nullptr;
    // Its OnlineConfigId is the category of the daily quests.
    const cr::QuestsCollection* QuestsCollection = nullptr;
    // In order; a stage is known by its index.
    std::vector<std::shared_ptr<DailyQuestsStage>> Stages;

    void Validate() const override;
};

}  // namespace cr
