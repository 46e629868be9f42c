/*
 * Feeds two small CSV sheets through the content loader and checks the mission records that come
 * out. The mission list names its sheet and the "Missions" block in it, the rows become one record
 * per mission, and ConfigurateFromOnline fills a ScoutingMissionConfig from a record. Names in the
 * cells end up as pointers to content objects, and a RewardId leads through the rewards sheet to a
 * currency.
 */
#include "meta/rewards/i_reward.h"
#include "meta/scouting/scouting_mission_config.h"
#include "meta/scouting/scouting_mission_type.h"
#include "support/engine_test.h"

namespace cr {
namespace {

using ScoutingSheetTest = EngineTest;

// Each filled "UID" starts a mission, and every row of it may add a reward.
TEST_F(ScoutingSheetTest, TheMissionsSheetGivesOneRecordPerMissionWithARewardPerRow) {
    // The second missions row has no UID, so its 20 coins join Courier as another reward, while
    // the UID on the third row opens Bookie's record. The block's ID stands only on its first row.
    LoadContent(
        {{"configs/test.jsonc", R"({ "$assets": {
        "test_table": { "$type": "TableConfig", "AppName": "Test", "BalanceVersion": 1, "WebServiceURL": "", "Key": "" },
        "rewards_sheet": { "$type": "SheetConfig", "TableConfig": "test_table", "SheetName": "TestRewards" },
        "missions_sheet": { "$type": "SheetConfig", "TableConfig": "test_table", "SheetName": "TestMissions" },
        "test_coin": { "$type": "CurrencyConfig", "Guid": "TestCoin" },
        "rewards": { "$type": "RewardsListConfig", "OnlineConfigSheet": "rewards_sheet", "OnlineConfigId": "Rewards" },
        "test_smarts": { "$type": "ScoutingMissionType" },
        "test_easy": { "$type": "ScoutingMissionDifficulty", "Guid": "Easy" },
        "missions": { "$type": "ScoutingMissionsListConfig", "OnlineConfigSheet": "missions_sheet",
                      "OnlineConfigId": "Missions" } } })"},
         {"sheets/TestRewards.csv",
          "ID,RewardId,RewardType,RewardItemId,RewardLootBoxId,RewardCurrencyType\n"
          "Rewards,Coin,CurrencyReward,,,TestCoin\n"},
         {"sheets/TestMissions.csv",
          "ID,UID,MissionNumber,TitleLocalizationKey,MissionType,TimeToComplete,MissionDifficulty,MissionStage,Power,"
          "RewardId,RewardAmount\n"
          "Missions,Courier,1,Missions/TailTheCourier,test_smarts,60,Easy,0,1.5,Coin,100\n"
          ",,,,,,,,,Coin,20\n"
          ",Bookie,2,Missions/LeanOnTheBookie,test_smarts,90,Easy,1,3,Coin,300\n"}});
    const auto& rows = GameContent().Get<ScoutingMissionsListConfig>("missions").QuestOnlineDatas();
    // ASSERT rather than EXPECT, since the lines below index into the rows and would run past the
    // end of a shorter list.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->Id, "Bookie");
    EXPECT_EQ(rows[1]->Stage, 1);

    ScoutingMissionConfig courier;
    courier.ConfigurateFromOnline(*rows[0]);
    EXPECT_EQ(courier.Id, "Courier");
    EXPECT_EQ(courier.NumberInList, 1);
    // The type is named in the sheet by its asset name, "test_smarts", but the difficulty by its
    // Guid, "Easy", and not by "test_easy".
    EXPECT_EQ(courier.MissionType, &GameContent().Get<ScoutingMissionType>("test_smarts"));
    EXPECT_EQ(courier.Difficulty, &GameContent().Get<ScoutingMissionDifficulty>("test_easy"));
    EXPECT_EQ(courier.TimeToComplete, 60);
    EXPECT_EQ(courier.Power, 1.5);
    ASSERT_EQ(courier.Rewards.size(), 2u);
    EXPECT_EQ(courier.Rewards[0]->GetValue(), 100);
    EXPECT_EQ(courier.Rewards[1]->GetValue(), 20);
}

}  // namespace
}  // namespace cr
