/*
 * Describes how a loot box, its groups and their entries are read from config data: an entry may
 * lack a condition, but its reward and the box's currency must be present.
 */
#include "meta/loot/loot_box_config.h"

#include "economy/wallet/currency_config.h"
#include "meta/rewards/i_reward.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(LootBoxConfig::RewardInGroup) {
    FIELD(Condition).Optional();
    FIELD(Reward).Required();
    FIELD(Probability);
}

DESCRIBE(LootBoxConfig::RewardByGroup) {
    FIELD(RewardsInGroup);
}

DESCRIBE(LootBoxConfig) {
    FIELD(LootboxID).Column("Lootbox_ID");
    FIELD(CurrencyConfig).Required();
    FIELD(Parts);
    FIELD(RewardsByGroup);
}

}  // namespace cr
