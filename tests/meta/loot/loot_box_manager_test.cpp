/*
 * Checks how a reward is drawn from a group and what follows when a box is opened. The draw runs
 * on hand-made groups with a fixed roll, so chance plays no part. Opening is tested first on the
 * box manager alone and then as a reward granted through the reward manager, down to the wallet,
 * the chest window and the reports. The content and services come from LootTest, so entries can be
 * built once its SetUp has run.
 */
#include "meta/loot/loot_box_manager.h"

#include "meta/loot/loot_box_reward.h"
#include "meta/loot/loot_test.h"
#include "quests/conditions/manual_condition.h"

namespace cr {
namespace {

class LootBoxManagerTest : public LootTest {
protected:
    // The weight doubles as the coin amount, so the value of a drawn reward tells which entry won.
    // Without a condition argument Condition stays unset, which is a case apart from a condition
    // that holds.
    static LootBoxConfig::RewardInGroup Entry(double probability, std::optional<bool> condition = std::nullopt) {
        LootBoxConfig::RewardInGroup entry;
        entry.Reward = Amount("test_coin", probability);
        entry.Probability = probability;
        if (condition) {
            auto manual = std::make_shared<ManualCondition>();
            manual->Valid = *condition;
            entry.Condition = manual;
        }
        return entry;
    }
    // The weight of the entry that a roll gives, which these groups make unique; -1 for nothing.
    static double Drawn(const LootBoxConfig::RewardByGroup& group, int roll) {
        // An entry of weight 0 can win and has the value 0, so "nothing" needs a number that no
        // weight uses.
        const auto reward = Service<LootBoxManager>().DrawGroup(group, roll);
        return reward ? reward->GetValue() : -1;
    }
};

TEST_F(LootBoxManagerTest, AGroupGivesTheFirstEntryThatTakesPartWhoseRunningSumReachesTheRoll) {
    struct Case {
        std::vector<LootBoxConfig::RewardInGroup> Entries;
        int Roll;
        double Expected;
    };
    // The middle entry decides the rolls of 51: left out, the sums run 50, 101 and the last entry
    // wins; taking part, they run 50, 99, 150 and the middle one wins.
    const std::vector<Case> cases = {
        {{Entry(30), Entry(70)}, 0, 30},
        {{Entry(30), Entry(70)}, 30, 30},
        {{Entry(30), Entry(70)}, 31, 70},
        {{Entry(30), Entry(70)}, 99, 70},
        // An entry whose condition fails adds nothing to the sum.
        {{Entry(50), Entry(49, false), Entry(51)}, 50, 50},
        {{Entry(50), Entry(49, false), Entry(51)}, 51, 51},
        {{Entry(50), Entry(49, true), Entry(51)}, 51, 49},
        {{Entry(40, false)}, 0, -1},
        // Weights short of 100 sometimes give nothing; a weight of 0 wins on a roll of 0.
        {{Entry(20), Entry(30)}, 51, -1},
        {{Entry(0), Entry(100)}, 0, 0},
    };
    for (const Case& test : cases) {
        LootBoxConfig::RewardByGroup group;
        group.RewardsInGroup = test.Entries;
        EXPECT_EQ(Drawn(group, test.Roll), test.Expected) << "roll " << test.Roll;
    }
}

TEST_F(LootBoxManagerTest, OpeningGivenRewardsWithoutAcceptingGrantsNothingAndShowsNoChest) {
    const ILootBoxManager::Rewards given = {Amount("test_coin", 5)};
    int opened = 0;
    Object listener;
    LootBoxes().OnLootBoxChanged.AddListener(&listener, [&](const LootBoxConfig*) { ++opened; });
    const ILootBoxManager::Rewards result = LootBoxes().OpenLootBox(Box(), "Test", given, 1, false, {}, true);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0], given[0]);
    // Gives a late grant or chest the time to appear; checked at once, the absences below would
    // prove little.
    Play(30);
    EXPECT_EQ(Balance("test_coin"), 0);
    EXPECT_FALSE(Windows().IsOpen<ChestWindow>());
    EXPECT_EQ(opened, 1);
    // Both groups of the box hold one entry of weight 100, so the count does not depend on the
    // rolls.
    EXPECT_EQ(LootBoxes().GenerateRewards(Box()).size(), 2u);
    EXPECT_EQ(LootBoxes().GetAllProbabilites(Box()).at(1).Probabilities[0].second, 100);
}

// The box's contents go to the wallet at once, but the wallet says so and the HUD hears of it only when the chest has
// been closed.
TEST_F(LootBoxManagerTest, ALootBoxRewardOpensOneBoxWhateverItsAmountAndItsChestCompletesTheGrant) {
    Object listener;
    std::vector<std::string> changes;
    Wallet().OnCurrencyChanged.AddListener(&listener,
                                           [&](const CurrencyConfig* currency) { changes.push_back(currency->Guid); });
    SettingsTakeReward settings;
    settings.Placement = "Test";
    // The amount of 3 shows up in the box's report line but does not multiply the contents: the
    // wallet gets 10 coins and 1 gem, not 30 and 3.
    RewardGrants().Accept(std::make_shared<LootBoxReward>(&Box(), 3), settings);
    Play(2);
    EXPECT_EQ(Balance("test_coin"), 10);
    EXPECT_EQ(Balance("test_gem"), 1);
    EXPECT_THAT(changes, testing::IsEmpty());
    ASSERT_TRUE(Windows().IsOpen<ChestWindow>());
    EXPECT_THAT(Reports(), testing::ElementsAre("TestCoin Test 10 10 Currency", "TestGem Test 1 1 Currency",
                                                "TestBox Test 3 0 LootBoxReward"));

    // The grant is waiting for the chest, and the frame played after the close lets it go on and
    // announce the held-back changes.
    Windows().CloseImmediate<ChestWindow>();
    Play(1);
    EXPECT_THAT(changes, testing::ElementsAre("TestCoin", "TestGem"));
}

}  // namespace
}  // namespace cr
