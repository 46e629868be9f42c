/*
 * Loads a small content set held in string literals and checks how the rows of a gifts sheet
 * become calendar days with rewards. JSON assets tie a rewards list and a gifts config to two CSV
 * sheets; a gift row names a reward by RewardId, and the rewards sheet leads from that id to a
 * currency. One test reads the finished calendars back, the other expects the load to throw and
 * the reason to be among the collected errors.
 */
#include "meta/gifts/daily_gifts_config.h"

#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "meta/rewards/i_reward.h"
#include "support/engine_test.h"

namespace cr {
namespace {

using DailyGiftsConfigTest = EngineTest;

// Each OnlineConfigId here equals the ID cell that opens the matching rows in the CSV.
const char* const Configs = R"({ "$assets": {
    "test_table": { "$type": "TableConfig", "AppName": "Test", "BalanceVersion": 1, "WebServiceURL": "", "Key": "" },
    "rewards_sheet": { "$type": "SheetConfig", "TableConfig": "test_table", "SheetName": "TestRewards" },
    "gifts_sheet": { "$type": "SheetConfig", "TableConfig": "test_table", "SheetName": "TestGifts" },
    "test_coin": { "$type": "CurrencyConfig", "Guid": "TestCoin" },
    "test_gem": { "$type": "CurrencyConfig", "Guid": "TestGem" },
    "rewards": { "$type": "RewardsListConfig", "OnlineConfigSheet": "rewards_sheet", "OnlineConfigId": "Rewards" },
    "gifts": { "$type": "DailyGiftsConfig", "OnlineConfigSheet": "gifts_sheet", "OnlineConfigId": "Gifts" } } })";

const char* const Rewards =
    "ID,RewardId,RewardType,RewardItemId,RewardLootBoxId,RewardCurrencyType\n"
    "Rewards,Coin,CurrencyReward,,,TestCoin\n"
    ",Gem,CurrencyReward,,,TestGem\n";

// The calendars may come in either order; a day's further rows add rewards to it.
TEST_F(DailyGiftsConfigTest, TheSheetsRowsSplitIntoTheTwoCalendarsAtTheirTypeAndIntoDaysAtTheDayColumn) {
    // An empty cell carries on from the row above: Gem,2 has neither Type nor Day and so joins
    // Coin,10 on day 1 of Base, while the row with Day 2 starts that calendar's second day.
    LoadContent({{"configs/test.jsonc", Configs},
                 {"sheets/TestRewards.csv", Rewards},
                 {"sheets/TestGifts.csv",
                  "ID,Type,Day,RewardId,RewardAmount\n"
                  "Gifts,Extra,1,Gem,4\n"
                  ",Base,1,Coin,10\n"
                  ",,,Gem,2\n"
                  ",,2,Coin,20\n"}});
    const auto& gifts = GameContent().Get<DailyGiftsConfig>("gifts");
    const auto& base = gifts.BaseCalendar().Days;
    ASSERT_EQ(base.size(), 2u);
    ASSERT_EQ(base[0].Rewards.size(), 2u);
    EXPECT_EQ(base[0].Rewards[0]->GetValue(), 10);
    EXPECT_EQ(base[0].Rewards[1]->GetValue(), 2);
    // Comparing addresses shows that the reward points at the loaded config itself, not at an
    // equal copy.
    const auto* gem = dynamic_cast<const CurrencyAmount*>(base[0].Rewards[1].get());
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->Type, &GameContent().Get<CurrencyConfig>("test_gem"));
    ASSERT_EQ(base[1].Rewards.size(), 1u);
    EXPECT_EQ(base[1].Rewards[0]->GetValue(), 20);
    ASSERT_EQ(gifts.ExtraCalendar().Days.size(), 1u);
    EXPECT_EQ(gifts.ExtraCalendar().Days[0].Rewards[0]->GetValue(), 4);
}

TEST_F(DailyGiftsConfigTest, ASheetWithoutTheRepeatingCalendarDoesNotLoad) {
    // Two calendars are not enough: Bonus stands where Extra is required.
    EXPECT_THROW(LoadContent({{"configs/test.jsonc", Configs},
                              {"sheets/TestRewards.csv", Rewards},
                              {"sheets/TestGifts.csv",
                               "ID,Type,Day,RewardId,RewardAmount\n"
                               "Gifts,Base,1,Coin,10\n"
                               ",Bonus,1,Coin,10\n"}}),
                 ContentError);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("no calendar Type/Extra")));
}

}  // namespace
}  // namespace cr
