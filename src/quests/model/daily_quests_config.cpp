/*
 * Loads the daily bar from its sheet and checks it. Each stage turns its currency cells into
 * rewards in CompleteLoad, and the config then requires the stage limits to run in order.
 */
#include "quests/model/daily_quests_config.h"

#include "economy/wallet/currency_config.h"
#include "meta/rewards/i_reward.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/quest_online_data.h"
#include "quests/model/quests_collection.h"

namespace cr {

DESCRIBE(DailyQuestsStage) {
    FIELD(Limit).Column("Limit");
    FIELD(_rewardCurrencyTypes).Column("RewardCurrencyType");
    FIELD(_rewardCurrencyValues).Column("RewardCurrencyValue");
}

DESCRIBE(DailyQuestsConfig) {
    FIELD(ActivationCondition);
    FIELD(ExpCurrency).Required();
    FIELD(QuestsCollection).Required();
    // A filled "Number" cell begins the next stage, the way "UID" begins a quest in
    // QuestsCollection.
    FIELD(Stages).Column("").Delimiter("Number");
}

// Rewards is built from the two private cell lists, entry by entry, and stays as it was when
// HasParallelColumns refuses their sizes.
void DailyQuestsStage::CompleteLoad() {
    if (HasParallelColumns(*this, "RewardCurrencyType", _rewardCurrencyTypes.size(), "RewardCurrencyValue",
                           _rewardCurrencyValues.size())) {
        Rewards = MakeCurrencyRewards(_rewardCurrencyTypes, _rewardCurrencyValues);
    }
}

void DailyQuestsConfig::Validate() const {
    Require(!Stages.empty(), "The daily quests need at least one stage");
    // Starts at 1 because the first stage has no predecessor. Equal neighbours are allowed: limits
    // of 10, 20, 20 pass, while 10, 30, 20 fail at index 2.
    for (size_t i = 1; i < Stages.size(); ++i) {
        Require(Stages[i]->Limit >= Stages[i - 1]->Limit, "The daily stages must not shrink along the bar");
    }
}

}  // namespace cr
