/*
 * Guards loot content from two sides. The first test loads the project's own content folder and
 * checks rules that hold for every box and recruiting box in it, so a change to the data alone can
 * fail it. The second builds a small set of configs and sheets in place and follows it from the
 * table rows to the finished reward objects. Failures in the first test print the box or
 * recruiting id, since one loop covers them all.
 */
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "engine/host/files.h"
#include "meta/loot/loot_box_config.h"
#include "meta/loot/loot_box_reward.h"
#include "meta/recruiting/hero_recruiting_config.h"
#include "support/engine_test.h"

namespace cr {
namespace {

using LootContentTest = EngineTest;

// Every box has contents from its sheet, and every group always gives one reward, with none that never comes and a
// last one that does now and then. A recruiting box opens a box that exists, for one key.
TEST_F(LootContentTest, EveryBoxHasGroupsThatAlwaysGiveAndEveryRecruitingBoxCostsOneKey) {
    // The folder has to be registered before Load, which reads what has been added.
    GameContent().AddFolder(ProjectRoot() / "content");
    GameContent().Load();
    const std::vector<LootBoxConfig*> boxes = GameContent().All<LootBoxConfig>();
    EXPECT_GE(boxes.size(), 4u);
    for (const LootBoxConfig* box : boxes) {
        EXPECT_FALSE(box->RewardsByGroup.empty()) << box->LootboxID;
        EXPECT_NE(box->CurrencyConfig, nullptr) << box->LootboxID;
        for (const auto& group : box->RewardsByGroup) {
            double sum = 0;
            for (const auto& entry : group.RewardsInGroup) {
                ASSERT_NE(entry.Reward, nullptr) << box->LootboxID;
                // A weight of 0 adds nothing to the running sum, so such an entry could win only
                // on a roll of 0 and at the head of its group.
                EXPECT_GT(entry.Probability, 0) << box->LootboxID;
                // An entry that holds only while something is owned has a twin of the same weight for the other case.
                sum += entry.Condition ? entry.Probability / 2 : entry.Probability;
                // Other reward classes give null here and pass. A box reward opens one box
                // whatever its amount, so an amount of 1 keeps the number in step with what is
                // opened.
                if (const auto* inner = dynamic_cast<const LootBoxReward*>(entry.Reward.get())) {
                    EXPECT_EQ(inner->Value, 1) << box->LootboxID;
                }
            }
            // Weights of 60 and a conditional pair of 40 and 40 count as 60 + 20 + 20 = 100, which
            // matches play, where one of the pair takes part. The comparison is exact: whole
            // weights and their halves add up without rounding, which other fractions may not.
            EXPECT_EQ(sum, 100) << box->LootboxID;
            // Stops the test here because back() on an empty vector is undefined.
            ASSERT_FALSE(group.RewardsInGroup.empty()) << box->LootboxID;
            // A roll of 0 falls to the first entry as well, so it covers one roll more than its
            // weight. Over the rolls 0 to 99, weights of 99 and 1 would never reach the last
            // entry, while 98 and 2 leave it the roll 99.
            EXPECT_GE(group.RewardsInGroup.back().Probability, 2) << box->LootboxID;
        }
    }
    // Kept as a pointer because configs are compared by identity: the price must refer to this
    // very object.
    const auto* keys = &GameContent().Get<CurrencyConfig>("keys");
    const std::vector<HeroRecruitingConfig*> recruiting = GameContent().All<HeroRecruitingConfig>();
    EXPECT_FALSE(recruiting.empty());
    for (const HeroRecruitingConfig* config : recruiting) {
        EXPECT_NE(config->TargetLootbox, nullptr) << config->OnlineConfigId;
        EXPECT_EQ(config->CurrencyAmount.Type, keys) << config->OnlineConfigId;
        EXPECT_EQ(config->CurrencyAmount.Value, 1) << config->OnlineConfigId;
        EXPECT_GT(config->MaxOpenInDay, 0) << config->OnlineConfigId;
    }
}

// The rows of a box run on below its first, and a row without a reward id belongs to the entry above it.
TEST_F(LootContentTest, ABoxReadsItsGroupsFromTheSheetAndItsRewardsFromTheRewardTable) {
    // A blank cell carries on from the rows above: a blank Lootbox_ID stays with the same box and
    // a blank BlockReward with the same group. Small thus has one group of 5 coins at 60 and 9
    // coins at 40, and its row with just a 10 adds no entry. Big has two groups, the box Small at
    // 100, then 50 coins at 98 and 70 coins at 2.
    LoadContent(
        {{"configs/test.jsonc", R"({ "$assets": {
        "test_table": { "$type": "TableConfig", "AppName": "Test", "BalanceVersion": 1, "WebServiceURL": "", "Key": "" },
        "rewards_sheet": { "$type": "SheetConfig", "TableConfig": "test_table", "SheetName": "TestRewards" },
        "boxes_sheet": { "$type": "SheetConfig", "TableConfig": "test_table", "SheetName": "TestBoxes" },
        "test_coin": { "$type": "CurrencyConfig", "Guid": "TestCoin" },
        "rewards": { "$type": "RewardsListConfig", "OnlineConfigSheet": "rewards_sheet", "OnlineConfigId": "Rewards" },
        "small": { "$type": "LootBoxConfig", "LootboxID": "Small", "CurrencyConfig": "test_coin" },
        "big": { "$type": "LootBoxConfig", "LootboxID": "Big", "CurrencyConfig": "test_coin" },
        "boxes": { "$type": "LootboxCollection", "OnlineConfigSheet": "boxes_sheet", "OnlineConfigId": "Boxes",
                   "Configs": [ "small", "big" ] } } })"},
         {"sheets/TestRewards.csv",
          "ID,RewardId,RewardType,RewardItemId,RewardLootBoxId,RewardCurrencyType\n"
          "Rewards,Coin,CurrencyReward,,,TestCoin\n"
          ",SmallBox,LootBoxReward,,Small,\n"},
         {"sheets/TestBoxes.csv",
          "ID,Lootbox_ID,BlockReward,RewardId,RewardAmount,Probability,ConditionType,ConditionItemId,ConditionIsNot\n"
          "Boxes,Small,1,Coin,5,60\n"
          ",,,,,10\n"
          ",,,Coin,9,40\n"
          ",Big,1,SmallBox,1,100\n"
          ",,2,Coin,50,98\n"
          ",,,Coin,70,2\n"}});
    const LootBoxConfig& small = GameContent().Get<LootBoxConfig>("small");
    ASSERT_EQ(small.RewardsByGroup.size(), 1u);
    ASSERT_EQ(small.RewardsByGroup[0].RewardsInGroup.size(), 2u);
    // Index 1 being the 9 coins shows that the row without a reward id was not counted as an entry
    // between the two.
    EXPECT_EQ(small.RewardsByGroup[0].RewardsInGroup[1].Reward->GetValue(), 9);
    EXPECT_EQ(small.RewardsByGroup[0].RewardsInGroup[1].Probability, 40);

    const LootBoxConfig& big = GameContent().Get<LootBoxConfig>("big");
    ASSERT_EQ(big.RewardsByGroup.size(), 2u);
    // The cast checks that the RewardType column chose the class; the amount and weight come from
    // the box sheet, the kind of reward from the reward table.
    const auto* inner = dynamic_cast<const LootBoxReward*>(big.RewardsByGroup[0].RewardsInGroup.at(0).Reward.get());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->LootBoxConfig, &small);
    const auto* coins = dynamic_cast<const CurrencyAmount*>(big.RewardsByGroup[1].RewardsInGroup.at(1).Reward.get());
    ASSERT_NE(coins, nullptr);
    // The sheet names the currency by its Guid, TestCoin, while the lookup uses the asset name
    // test_coin; both must lead to one object.
    EXPECT_EQ(coins->Type, &GameContent().Get<CurrencyConfig>("test_coin"));
    EXPECT_EQ(coins->Value, 70);
}

}  // namespace
}  // namespace cr
