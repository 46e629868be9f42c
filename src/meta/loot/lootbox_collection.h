#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/online_config_base.h"

namespace cr {

class ICondition;
class IReward;
class LootBoxConfig;

// The contents of the loot boxes, authored as sheet rows: a box's rows begin at its "Lootbox_ID" cell, a group's at
// its "BlockReward" cell, and each row is one entry with a reward ("RewardId", "RewardAmount") and its
// "Probability", and may hold only while a condition does (see ConditionConverter). Loading hands each listed box the
// groups of its rows.
class LootboxCollection : public OnlineConfigBase {
    REFLECTED(LootboxCollection, OnlineConfigBase)

public:
    struct RewardInGroupOnlineData : public Object, public ITableRecord {
        REFLECTED(RewardInGroupOnlineData, Object)

    public:
        std::shared_ptr<ICondition> Condition;
        std::shared_ptr<IReward> Reward;
        double Probability = 0;

        void CompleteLoad() override {}
    };

    struct RewardByGroupnOnLineData : public Object, public ITableRecord {
        REFLECTED(RewardByGroupnOnLineData, Object)

    public:
        std::string BlockReward;
        std::vector<std::shared_ptr<RewardInGroupOnlineData>> RewardsInGroupOnlineData;

        void CompleteLoad() override {}
    };

    struct LootBoxOnLineData : public Object, public ITableRecord {
        REFLECTED(LootBoxOnLineData, Object)

    public:
        std::string LootboxID;
        std::vector<std::shared_ptr<RewardByGroupnOnLineData>> RewardsByGroup;

        void CompleteLoad() override {}
    };

    std::vector<const LootBoxConfig*> Configs;

    void CompleteLoad() override;

private:
    std::vector<std::shared_ptr<LootBoxOnLineData>> _lootBoxOnLineData;
};

}  // namespace cr
