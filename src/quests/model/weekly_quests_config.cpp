/*
 * Ties the weekly quest settings to their sheet columns and asset fields, then resolves and checks
 * them. A day is read as raw ids and amounts, CompleteLoad turns those into a collection pointer
 * and rewards, and the Validate methods report what is still missing.
 */
#include "quests/model/weekly_quests_config.h"

#include "app/sheets/table_record_converter.h"
#include "engine/canvas/graphics/sprite.h"
#include "meta/rewards/i_reward.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/quest_online_data.h"
#include "quests/model/quests_collection.h"

namespace cr {

DESCRIBE(WeeklyQuestsDayConfig) {
    FIELD(_questCollectionId).Column("QuestCollectionId");
    FIELD(_rewardCurrencyTypes).Column("RewardCurrencyType");
    FIELD(_rewardCurrencyValues).Column("RewardCurrencyValue");
}

DESCRIBE(WeeklyQuestsEventConfig) {
    FIELD(Title);
    FIELD(Icon);
    FIELD(Days).Column("").Delimiter("Day");
}

DESCRIBE(WeeklyQuestsConfig) {
    FIELD(ActivationCondition);
    FIELD(Events);
}

void WeeklyQuestsDayConfig::CompleteLoad() {
    // May stay null; WeeklyQuestsEventConfig::Validate then reports the id. The type needs cr::
    // because the member of the same name hides it.
    QuestsCollection = FindConfigById<cr::QuestsCollection>(_questCollectionId);
    // Types and values pair up by position, so the sizes are compared first; when the check fails,
    // Rewards stays empty.
    if (HasParallelColumns(*this, "RewardCurrencyType", _rewardCurrencyTypes.size(), "RewardCurrencyValue",
                           _rewardCurrencyValues.size())) {
        Rewards = MakeCurrencyRewards(_rewardCurrencyTypes, _rewardCurrencyValues);
    }
}

void WeeklyQuestsEventConfig::Validate() const {
    Require(!Days.empty(), "A weekly event needs at least one day");
    for (const auto& day : Days) {
        Require(day->QuestsCollection != nullptr, "No quest collection is called " + day->QuestCollectionId());
    }
}

void WeeklyQuestsConfig::Validate() const {
    Require(!Events.empty(), "The weekly quests need an event");
}

}  // namespace cr
