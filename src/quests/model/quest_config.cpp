/*
 * Fills the common part of a quest definition from its sheet row; the collection calls this right
 * after creating the definition.
 */
#include "quests/model/quest_config.h"

#include "engine/canvas/graphics/sprite.h"
#include "meta/rewards/i_reward.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/quest_online_data.h"

namespace cr {

DESCRIBE(QuestConfig<>) {
    FIELD(Category);
    FIELD(Id);
    FIELD(Number);
    FIELD(Icon);
}

void QuestConfig<>::ConfigurateFromOnline(const QuestOnlineData& data) {
    Category = data.Category;
    Id = data.Id;
    // The cell must begin with a number, as std::stoi throws on text without one.
    Number = std::stoi(data.QuestNumber);
    // An empty cell must not overwrite the default term that the kind's constructor set.
    if (!data.LocalizationKey.empty()) {
        SetLocalizationKey(data.LocalizationKey);
    }
    // The collection clears and refills this list after all its definitions exist. Conditions and
    // rewards are final here, and their objects are shared with the row.
    DependencyToQuests = data.DependencyToQuests;
    Conditions = data.Conditions;
    Rewards = data.Rewards;
}

}  // namespace cr
