/*
 * Registers the quest collection of both achievement configs as a required field; neither class
 * adds a check of its own.
 */
#include "quests/model/achievements_quests_config.h"

#include "quests/model/quests_collection.h"

namespace cr {

DESCRIBE(AchievementsMainQuestsConfig) {
    FIELD(QuestsCollection).Required();
}

DESCRIBE(AchievementsSideQuestsConfig) {
    FIELD(QuestsCollection).Required();
}

}  // namespace cr
