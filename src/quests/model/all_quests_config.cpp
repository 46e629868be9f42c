/*
 * Ties a location to its quest configs and checks what the managers rely on. Of finds the
 * AllQuestsConfig whose Location is the given one, and from there the per-category configs lead to
 * their collections. The Validate methods check the limits of a single config, while the one of
 * AllQuestsConfig compares two of them.
 */
#include "quests/model/all_quests_config.h"

#include "economy/location/location_config.h"
#include "engine/content/content.h"
#include "engine/frame/engine.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/achievements_quests_config.h"
#include "quests/model/daily_quests_config.h"
#include "quests/model/quests_collection.h"

namespace cr {

DESCRIBE(GeneralQuestsConfig) {
    FIELD(ActivationCondition);
}

DESCRIBE(MainQuestsConfig) {
    FIELD(QuestsCollection).Required();
    FIELD(MaxConcurrentQuestCount);
}

DESCRIBE(MasterMainQuestsConfig) {
    FIELD(QuestsCollection).Required();
}

DESCRIBE(AllQuestsConfig) {
    FIELD(Location).Required();
    FIELD(MainQuestsConfig).Required();
    FIELD(GeneralQuestsConfig).Required();
    FIELD(MasterMainQuestsConfig).Required();
    // Unlike the four above, these may be left out, so whoever reads them must test for null
    // first.
    FIELD(DailyQuestsConfig);
    FIELD(AchievementsMainQuestsConfig);
    FIELD(AchievementsSideQuestsConfig);
}

// The default of 1 passes; 0 or a negative count would leave the storyline with no quest allowed
// to run.
void MainQuestsConfig::Validate() const {
    Require(MaxConcurrentQuestCount > 0, "At least one main quest must be able to run");
}

// The pointer is tested before empty() is called, so a config without a collection is reported
// instead of dereferenced.
void MasterMainQuestsConfig::Validate() const {
    // The manager's category is that of the first milestone.
    Require(QuestsCollection && !QuestsCollection->empty(), "A location needs at least one master quest");
}

// The OnlineConfigId of a collection becomes the Category of its quests, and so the first part of
// their save keys. Two collections that both carry "city" would therefore mix their quests in one
// category. A null config or collection skips the comparison. The daily and achievement
// collections are not compared here.
void AllQuestsConfig::Validate() const {
    const QuestsCollection* main = MainQuestsConfig ? MainQuestsConfig->QuestsCollection : nullptr;
    const QuestsCollection* master = MasterMainQuestsConfig ? MasterMainQuestsConfig->QuestsCollection : nullptr;
    Require(!main || !master || main->OnlineConfigId != master->OnlineConfigId,
            "The main and master quests of a location need categories of their own");
}

// Locations are matched by address, not by id, so the argument must be the loaded asset itself. If
// two configs name the same location, the first in content order is returned.
const AllQuestsConfig* AllQuestsConfig::Of(const LocationConfig& location) {
    for (const AllQuestsConfig* config : GameContent().All<AllQuestsConfig>()) {
        if (config->Location == &location) {
            return config;
        }
    }
    return nullptr;
}

}  // namespace cr
