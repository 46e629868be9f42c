/*
 * Reads the loot box rows of a sheet and hands their contents to the box configs. The records nest
 * three deep, box, group and entry, and each delimiter names the column whose filled cell begins
 * the next record of that level. Once the rows are read, CompleteLoad matches them to the listed
 * configs by ID and rebuilds each matched config's groups.
 */
#include "meta/loot/lootbox_collection.h"

#include "meta/loot/loot_box_config.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/reward_converter.h"
#include "quests/conditions/condition_converter.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(LootboxCollection::RewardInGroupOnlineData) {
    FIELD(Condition).Column("").Converter<ConditionConverter>();
    FIELD(Reward).Column("").Converter<RewardConverter>();
    FIELD(Probability).Column("Probability");
}

DESCRIBE(LootboxCollection::RewardByGroupnOnLineData) {
    FIELD(BlockReward).Column("BlockReward");
    FIELD(RewardsInGroupOnlineData).Column("").Delimiter("RewardId");
}

DESCRIBE(LootboxCollection::LootBoxOnLineData) {
    FIELD(LootboxID).Column("Lootbox_ID");
    FIELD(RewardsByGroup).Column("").Delimiter("BlockReward");
}

DESCRIBE(LootboxCollection) {
    FIELD(Configs);
    FIELD(_lootBoxOnLineData).Column("").Delimiter("Lootbox_ID");
}

void LootboxCollection::CompleteLoad() {
    for (const LootBoxConfig* listed : Configs) {
        // The first row with the box's ID wins; null rows are passed over.
        const auto row = std::ranges::find_if(
            _lootBoxOnLineData, [&](const auto& data) { return data && data->LootboxID == listed->LootboxID; });
        // A listed box without rows keeps the groups it already has.
        if (row == _lootBoxOnLineData.end()) {
            continue;
        }
        // The collection is the one author of its boxes' contents, which it writes once, as content loads.
        auto& config = const_cast<LootBoxConfig&>(*listed);
        // Cleared first, so that loading again replaces the groups instead of adding them twice.
        config.RewardsByGroup.clear();
        for (const auto& groupData : (*row)->RewardsByGroup) {
            LootBoxConfig::RewardByGroup& group = config.RewardsByGroup.emplace_back();
            for (const auto& entryData : groupData->RewardsInGroupOnlineData) {
                // An entry without a reward is dropped, but its group stays: three entries, one of
                // them without a reward, give a group of two.
                if (!entryData->Reward) {
                    continue;
                }
                group.RewardsInGroup.push_back({entryData->Condition, entryData->Reward, entryData->Probability});
            }
        }
    }
}

}  // namespace cr
