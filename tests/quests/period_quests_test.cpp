/*
 * Plays days and weeks of quests through the game's own managers and checks what is running, what
 * pays and what survives a restart. The tests claim quests, move the clock with PassTime or
 * PassMidnight, and restart the game to see the saved records read back. Daily quests feed an
 * experience bar with paid stages, the week opens a set of quests per day, and achievements run
 * side by side. The last tests cover the counting kinds, the activators tied to a quest, and the
 * saved form of the week's marks.
 */
#include "app/ads/i_ad_manager.h"
#include "app/saves/i_progress_manager.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "engine/content/json.h"
#include "engine/host/files.h"
#include "quests/activators/quest_activators.h"
#include "quests/kinds/count_quests.h"
#include "quests/kinds/worker_quests.h"
#include "quests/managers/daily_quest_manager.h"
#include "quests/managers/weekly_quests_manager.h"
#include "quests/period_quests_fixture.h"
#include "windows/hud/task_button.h"
#include "world/game_unit/game_unit.h"
#include "world/game_unit/tag_ability.h"

namespace cr {
namespace {

// The quests button's marker waits for a daily quest's reward as well as for a main quest's.
TEST_F(PeriodQuestsTest, TheQuestsButtonsMarkerLightsForAClaimableDailyQuestToo) {
    SceneObject& row = Instantiate(GameContent().Template("ui/hud/tasks"));
    Play(2);
    auto& button = *row.Find("taskButton")->GetComponent<TaskButton>();
    const SceneObject& marker = *row.Find("taskNotification");
    // Rules out the main quests as the cause, so that a lit marker can be put down to the daily
    // quest P_Done, which is complete from the start.
    ASSERT_EQ(button.CountQuestsHaveReward(), 0) << "no main quest or milestone waits";
    ASSERT_GT(Service<IDailyQuestManager>().GetActiveQuestWithConditionMetCount(), 0);
    EXPECT_TRUE(marker.IsActiveSelf());

    // Each claim may bring on the next daily quest, met at once.
    for (int claims = 0; claims < 5 && Service<IDailyQuestManager>().GetActiveQuestWithConditionMetCount() > 0;
         ++claims) {
        // A claim changes the list of active quests, so the loop stops after one and fetches the
        // list anew in the next round. P_Done brings on P_After, and the two claims count toward
        // P_Count; the limit of five rounds ends the loop even if quests keep coming.
        for (const auto& quest : Service<IGeneralQuestsManager>().GetActiveQuests("PDaily")) {
            if (quest->IsConditionsMet() && !quest->IsRewardReceived()) {
                quest->ClaimReward();
                break;
            }
        }
        Play(1);
    }
    ASSERT_EQ(Service<IDailyQuestManager>().GetActiveQuestWithConditionMetCount(), 0);
    ASSERT_EQ(Service<IAchievementsQuestManager>().GetActiveQuestWithConditionMetCount(), 0);
    EXPECT_FALSE(marker.IsActiveSelf());
}

TEST_F(PeriodQuestsTest, DailyQuestsFillTheBarAndEachStagePaysOnceWhenReached) {
    auto& daily = Service<IDailyQuestManager>();
    EXPECT_EQ(Ids("PDaily"), (std::vector<std::string>{"P_Done", "P_Earn", "P_Count"}))
        << "the third waits for the first to be claimed";
    // Stages are numbered from 0. The bar is empty here and the first stage asks for 10.
    EXPECT_FALSE(daily.CanClaimReward(0));
    EXPECT_FALSE(daily.ClaimReward(0)) << "not reached";

    // Pays the 10 experience that fills the first stage, lets P_After in at the end of the list,
    // and counts as one finished quest for P_Count.
    Running("PDaily", "P_Done")->ClaimReward();
    EXPECT_EQ(Balance("test_exp"), 10);
    EXPECT_EQ(Ids("PDaily"), (std::vector<std::string>{"P_Earn", "P_Count", "P_After"}));
    EXPECT_EQ(Running("PDaily", "P_Count")->Current(), "1");

    // Taken before the first stage is claimed, so both later checks measure from here: stage 0
    // adds 1 gem and stage 1 adds 4, which makes 5.
    const double gems = Balance("gems");
    EXPECT_TRUE(daily.ClaimReward(0));
    EXPECT_FALSE(daily.ClaimReward(0)) << "claimed";
    EXPECT_FALSE(daily.ClaimReward(1)) << "10 of 30";
    EXPECT_FALSE(daily.ClaimReward(2)) << "no such stage";
    EXPECT_FALSE(daily.ClaimReward(-1));
    EXPECT_EQ(Balance("gems"), gems + 1);
    EXPECT_TRUE(daily.IsRewardClaimed(0));

    // Takes the bar from 10 to 20. P_Earn first needs its 100 cash, and its reward then brings the
    // bar to the 30 of the second stage.
    Running("PDaily", "P_After")->ClaimReward();
    Service<IWalletManager>().IncreaseCurrency(Currency("cash"), 100, false, true);
    Running("PDaily", "P_Earn")->ClaimReward();
    EXPECT_TRUE(Running("PDaily", "P_Count")->IsConditionsMet());
    EXPECT_TRUE(daily.ClaimReward(1));
    EXPECT_EQ(Balance("gems"), gems + 5);

    // No save is asked for before the restart, so the claim must have been stored when it was
    // made. The reference "daily" is not used beyond this point, as its manager goes away with the
    // old game.
    Restart();
    StartLocation(false);
    EXPECT_TRUE(Service<IDailyQuestManager>().IsRewardClaimed(1)) << "a claim is saved at once";
    // The three claimed quests are not brought back, and P_Count, met but not claimed, is.
    EXPECT_EQ(Ids("PDaily"), (std::vector<std::string>{"P_Count"}));
}

TEST_F(PeriodQuestsTest, TheFirstLookAfterMidnightRenewsTheDailySetAndEmptiesTheBar) {
    auto& daily = Service<IDailyQuestManager>();
    Running("PDaily", "P_Done")->ClaimReward();
    ASSERT_TRUE(daily.ClaimReward(0));
    // Despite its name this call does the renewal itself and returns whether one took place, so
    // asking twice on the same day gives false the second time.
    EXPECT_FALSE(daily.IsResetQuestsIfNecessary()) << "the same day";
    EXPECT_GT(daily.TimeLeft().TotalSeconds(), 0);

    PassMidnight();
    // The time left stops at zero once the day is over and does not go negative.
    EXPECT_EQ(daily.TimeLeft().TotalSeconds(), 0);
    EXPECT_EQ(Ids("PDaily").size(), 3u) << "nothing changes before the next look";
    EXPECT_TRUE(daily.IsResetQuestsIfNecessary());
    // The bar belongs to the day: its currency goes back to 0, and the stage claimed yesterday can
    // be earned again.
    EXPECT_EQ(Balance("test_exp"), 0);
    EXPECT_FALSE(daily.IsRewardClaimed(0));
    EXPECT_EQ(Ids("PDaily"), (std::vector<std::string>{"P_Done", "P_Earn", "P_Count"})) << "the claimed one runs again";
    EXPECT_FALSE(Running("PDaily", "P_Done")->IsRewardReceived());
    EXPECT_FALSE(daily.IsResetQuestsIfNecessary());

    // A restart on the next day renews the set at its start.
    PassMidnight();
    Restart();
    StartLocation(false);
    EXPECT_EQ(Ids("PDaily"), (std::vector<std::string>{"P_Done", "P_Earn", "P_Count"}));
    // Nothing was claimed on the day before, so the list of quests would look the same without a
    // renewal. Time left above zero shows that a new day has begun.
    EXPECT_GT(Service<IDailyQuestManager>().TimeLeft().TotalSeconds(), 0);
}

TEST_F(PeriodQuestsTest, ADailyRecordEditedByHandKeepsOnlyTheDaysQuestsOnce) {
    auto& progress = Service<IProgressManager>();
    auto record = progress.TryGet<DailyQuestManager::PersistentData>(DailyQuestManager::SAVE_KEY);
    // A copy, because the record's own list is edited on the next line and the original order is
    // needed for the checks.
    const std::vector<std::string> running = record->ActiveQuests;
    record->ActiveQuests.insert(record->ActiveQuests.end(), {"P_Junk", running.front(), "P_Junk"});
    // The edit is made in memory, so it has to be saved before Restart or the new game would read
    // the untouched record.
    progress.Save(DailyQuestManager::SAVE_KEY);
    Restart();
    StartLocation(false);
    EXPECT_EQ(Ids("PDaily"), running);
    // Looks at the record as well as the running quests: the unknown id and the repeated one must
    // be gone from what will be saved next.
    EXPECT_EQ(Service<IProgressManager>()
                  .TryGet<DailyQuestManager::PersistentData>(DailyQuestManager::SAVE_KEY)
                  ->ActiveQuests,
              running);
}

// With SetUp this makes three activations. If each left a subscription behind, one claim would add
// P_After three times and bring P_Count to 3.
TEST_F(PeriodQuestsTest, EveryLocationStartKeepsOneRewardSubscriptionOfTheDailyQuests) {
    StartLocation(false);
    StartLocation(false);
    Running("PDaily", "P_Done")->ClaimReward();
    EXPECT_EQ(Ids("PDaily"), (std::vector<std::string>{"P_Earn", "P_Count", "P_After"})) << "P_After once";
    EXPECT_EQ(Running("PDaily", "P_Count")->Current(), "1");
}

TEST_F(PeriodQuestsTest, AchievementsAllRunAndAClaimedOneNeverComesBack) {
    auto& achievements = Service<IAchievementsQuestManager>();
    EXPECT_EQ(achievements.MainQuestsCategory(), "PAchMain");
    EXPECT_EQ(Ids("PAchMain"), (std::vector<std::string>{"P_Ads", "P_Levels"}));
    EXPECT_EQ(Ids("PAchSide"), (std::vector<std::string>{"P_Arrive"}));
    EXPECT_TRUE(achievements.NeedViewNewNotification());
    // Clears the notice so that the two later looks mean something: it stays cleared after a
    // restart and a return, and comes back when the location is entered anew.
    achievements.SetNeedViewNewNotification(false);

    const auto& side = *GameContent().Find<QuestsCollection>("p_ach_side");
    // P_Arrive is complete from the start and unclaimed, so it is the one reward waiting in the
    // side list.
    EXPECT_EQ(achievements.CountQuestsHaveReward(side), 1);
    const double cash = Balance("cash");
    Running("PAchSide", "P_Arrive")->ClaimReward();
    EXPECT_EQ(Balance("cash"), cash + 7);
    EXPECT_EQ(achievements.CountQuestsHaveReward(side), 0);

    Restart();
    StartLocation(false);
    EXPECT_FALSE(Service<IAchievementsQuestManager>().NeedViewNewNotification());
    for (const auto& quest : Service<IGeneralQuestsManager>().GetActiveQuests("PAchSide")) {
        EXPECT_TRUE(quest->IsRewardReceived()) << "a claimed one is only shown as done";
    }
    // Entered anew: the running ones start over from their records; the claimed one stays claimed.
    StartLocation(true);
    EXPECT_EQ(Ids("PAchMain"), (std::vector<std::string>{"P_Ads", "P_Levels"})) << "each once";
    EXPECT_TRUE(Ids("PAchSide").empty());
    EXPECT_TRUE(Service<IAchievementsQuestManager>().NeedViewNewNotification());
}

TEST_F(PeriodQuestsTest, TheWeekAddsEachDaysQuestsAsItBeginsAndPaysEachDayOnce) {
    auto& weekly = Service<IWeeklyQuestsManager>();
    EXPECT_EQ(weekly.CurrentDay(), 0);
    EXPECT_EQ(Ids("PWeek1"), (std::vector<std::string>{"P_W1", "P_W1_Earn"}));
    EXPECT_TRUE(Ids("PWeek2").empty());
    EXPECT_NEAR(weekly.TimeLeft().TotalDays(), 3, 0.01);

    // The day number moves on at the half day and not after a full one: 11.9 hours is just under
    // 0.5 day and gives 0, and one more hour makes about 0.54 and gives 1.
    PassTime(Duration::FromHours(11.9));
    EXPECT_EQ(weekly.CurrentDay(), 0) << "until 12 hours";
    PassTime(Duration::FromHours(1));
    EXPECT_EQ(weekly.CurrentDay(), 1);
    // The second day's quests are registered when the day tick is raised, so the test runs the
    // clock past midnight before it looks for them.
    PassMidnight();
    EXPECT_EQ(Ids("PWeek2"), (std::vector<std::string>{"P_W2"})) << "at the day tick";

    const double gems = Balance("gems");
    // No quest of that day has been claimed yet, so the day's pay does not depend on them.
    EXPECT_TRUE(weekly.TryTakeRewardForFinishDay(0));
    EXPECT_FALSE(weekly.TryTakeRewardForFinishDay(0));
    EXPECT_FALSE(weekly.TryTakeRewardForFinishDay(3)) << "no such day";
    EXPECT_FALSE(weekly.TryTakeRewardForFinishDay(-1));
    EXPECT_EQ(Balance("gems"), gems + 2);
    // Claimed before the restart so that the restored list can be checked for it: a weekly quest
    // stays listed after its claim, marked as received.
    Running("PWeek1", "P_W1")->ClaimReward();

    // A restart registers every day up to the current one again, with its state.
    Restart();
    StartLocation(false);
    EXPECT_EQ(Ids("PWeek1"), (std::vector<std::string>{"P_W1", "P_W1_Earn"}));
    EXPECT_TRUE(Running("PWeek1", "P_W1")->IsRewardReceived());
    EXPECT_EQ(Ids("PWeek2"), (std::vector<std::string>{"P_W2"}));
    EXPECT_FALSE(Service<IWeeklyQuestsManager>().CanTakeRewardForFinishDay(0));
    // Every start of gameplay registers them again, each once.
    StartLocation(false);
    EXPECT_EQ(Ids("PWeek1").size(), 2u);
    // The 60 cash is over the 50 that P_W1_Earn asks for. It arrives after a restart and two
    // location starts, so it shows that the quest in the list is the one still listening.
    Service<IWalletManager>().IncreaseCurrency(Currency("cash"), 60, false, true);
    EXPECT_TRUE(Running("PWeek1", "P_W1_Earn")->IsConditionsMet()) << "the restored quest counts";
}

TEST_F(PeriodQuestsTest, AWeekThatIsOverStartsAgainFromItsFirstDay) {
    auto& weekly = Service<IWeeklyQuestsManager>();
    // Leaves two traces in the first week, a claimed quest and a paid day, which the new week has
    // to clear.
    Running("PWeek1", "P_W1")->ClaimReward();
    ASSERT_TRUE(weekly.TryTakeRewardForFinishDay(0));
    // Past the last day: the day tick starts the week again.
    PassTime(Duration::FromDays(2.6));
    auto& again = Service<IWeeklyQuestsManager>();
    // Days turn at the half, so 2.6 days lies beyond the last day, number 2, though three full
    // days have not gone by. The count is back at 0 instead of reaching 3.
    EXPECT_EQ(again.CurrentDay(), 0);
    EXPECT_NEAR(again.TimeLeft().TotalDays(), 3, 0.01);
    EXPECT_TRUE(again.CanTakeRewardForFinishDay(0));
    EXPECT_EQ(Ids("PWeek1"), (std::vector<std::string>{"P_W1", "P_W1_Earn"}));
    EXPECT_FALSE(Running("PWeek1", "P_W1")->IsRewardReceived()) << "its record was wiped";
    EXPECT_TRUE(Ids("PWeek3").empty());
}

// After a reboot only the device's clock is left: it runs ten years ahead for one start, and is then put right.
TEST_F(PeriodQuestsTest, ADayAndAWeekBegunByAClockThatRanAheadLastNoLongerThanTheirOwnLength) {
    // The reboot comes first, so that the changed wall clock is what the restarted game has to go
    // by. StartLocation(false) then makes the managers read their saved records against that time.
    const auto startWithTheDeviceClockAt = [&](DateTime time) {
        _host.Reboot();
        _host.WallClock = time;
        Restart();
        StartLocation(false);
    };
    // Kept before the first jump, since the second start has to return to this very moment.
    const DateTime real = _host.WallClock;
    startWithTheDeviceClockAt(real.AddDays(3652));
    Running("PDaily", "P_Done")->ClaimReward();
    // The claim is stored with a day that began ten years ahead, so the record must be carried
    // over to the corrected clock and not simply dropped.
    ASSERT_TRUE(Service<IDailyQuestManager>().ClaimReward(0));
    startWithTheDeviceClockAt(real);

    auto& daily = Service<IDailyQuestManager>();
    // Measured from the saved start, the day would have years to run. It has to end at the coming
    // midnight instead, and the week gets its full three days from now.
    EXPECT_NEAR(daily.TimeLeft().TotalHours(), Service<ITimeManager>().TimeToMidnight().TotalHours(), 0.01);
    EXPECT_LE(daily.TimeLeft(), Duration::FromDays(1));
    EXPECT_TRUE(daily.IsRewardClaimed(0)) << "the day goes on until tonight";
    EXPECT_NEAR(Service<IWeeklyQuestsManager>().TimeLeft().TotalDays(), 3, 0.01) << "the week starts now";
    EXPECT_EQ(Service<IWeeklyQuestsManager>().CurrentDay(), 0);
    PassMidnight();
    EXPECT_TRUE(daily.IsResetQuestsIfNecessary());
}

TEST_F(PeriodQuestsTest, TheCountingKindsCountWhatTheyWatch) {
    // Ads count only when watched to their reward.
    const auto ads = Running("PAchMain", "P_Ads");
    // Raises the event of a finished rewarded ad directly, with no ad played. P_Ads asks for two.
    Service<IAdManager>().RewardedAdShown.Invoke();
    EXPECT_EQ(ads->Current(), "1");
    EXPECT_FALSE(ads->IsConditionsMet());
    Service<IAdManager>().RewardedAdShown.Invoke();
    EXPECT_TRUE(ads->IsConditionsMet());

    // A business that comes after the quest is not counted; one there at its start counts each level.
    const auto late = Running("PAchMain", "P_Levels");
    // Stores an upgrade record at level 1 for the shop. It must be in place before the shop is
    // instantiated, and the key has to contain the shop's Id from the configs.
    const auto built = [] {
        auto record = std::make_shared<BusinessUpgradeAbility::PersistentData>();
        record->Level = 1;
        Service<IProgressManager>().Set("Location/Businesses/TestShop/Upgrade", record);
    };
    built();
    Business* business = &Instantiate(*GameContent().Template("test/shop").GetComponent<Business>());
    Play(1);
    business->GetAbility<BusinessUpgradeAbility>()->CheatUpgradeBusinessOneLevel();
    EXPECT_EQ(late->Current(), "0");
    // The same steps in the other order: the shop now stands before StartLocation starts the
    // quests, so the quest finds it. The second call of built puts the level back to 1 after the
    // upgrade made above.
    Restart();
    built();
    business = &Instantiate(*GameContent().Template("test/shop").GetComponent<Business>());
    Play(1);
    StartLocation(false);
    // Fetched again, since "late" is a quest of the game that ended with the restart.
    const auto levels = Running("PAchMain", "P_Levels");
    business->GetAbility<BusinessUpgradeAbility>()->CheatUpgradeBusinessOneLevel();
    EXPECT_EQ(levels->Current(), "1");
    business->GetAbility<BusinessUpgradeAbility>()->CheatUpgradeBusinessOneLevel();
    EXPECT_TRUE(levels->IsConditionsMet());
    EXPECT_FLOAT_EQ(levels->Progress(), 1);

    // Spending and nothing earn nothing.
    const auto earn = Running("PDaily", "P_Earn");
    Service<IWalletManager>().IncreaseCurrency(Currency("cash"), 0, false, true);
    Service<IWalletManager>().ReduceCurrency(Currency("cash"), 10);
    EXPECT_EQ(earn->Current(), "0");

    // A worker limit without a location to read it from never counts as reached.
    auto config = std::make_shared<WorkersTotalConfig>();
    // This category and id are in none of the fixture's sheets: the quest is made from a config in
    // code, and the registry has to create it and then start it in two calls.
    config->Category = "PLater";
    config->Id = "P_Workers";
    auto& registry = Service<IGeneralQuestsManager>();
    auto workers = registry.CreateQuest(*config);
    registry.StartQuest(workers);
    EXPECT_EQ(workers->Current(), "0");
    EXPECT_FALSE(workers->IsConditionsMet());
}

TEST_F(PeriodQuestsTest, QuestActivatorsHoldAnAbilityOffUntilTheirQuestGetsThere) {
    GameUnit* gates = &Instantiate(*GameContent().Template("test/gates").GetComponent<GameUnit>());
    Play(1);
    const auto isOn = [&](const char* name) {
        return gates->GetObject().Find(name)->GetComponent<TagAbility>()->IsActive();
    };
    EXPECT_FALSE(isOn("started")) << "P_After waits for P_Done";
    EXPECT_FALSE(isOn("reached"));
    // Claiming P_Done starts P_After, and the ability comes on at once, with no frame in between.
    Running("PDaily", "P_Done")->ClaimReward();
    EXPECT_TRUE(isOn("started"));
    Running("PDaily", "P_After")->ClaimReward();
    EXPECT_TRUE(isOn("started")) << "claimed counts as well";

    // Gone before its quest got there, the goal activator leaves the ability free.
    TagAbility* reached = gates->GetObject().Find("reached")->GetComponent<TagAbility>();
    Destroy(gates->GetObject().Find("reached/gate"));
    Play(1);
    EXPECT_TRUE(reached->IsActive());
}

// The days' finish marks are saved as flags; the 0 and 1 of older saves read as the flags they meant.
TEST_F(PeriodQuestsTest, TheWeeksDayMarksAreSavedAsFlagsAndFormerZerosAndOnesStillRead) {
    const std::filesystem::path file = _host.DataFolder() / "Saves" / "WeeklyQuests.json";
    // Ends the frame before reading, so that the save is in the file by then. Each mark is kept as
    // its JSON text, which tells true from 1.
    const auto marks = [&file] {
        std::vector<std::string> read;
        EndTheFrame();
        const Json saved = Json::Parse(ReadFile(file).value_or("{}"));
        for (const Json& mark : saved.At("TakeRewardForFinishDay").AsArray()) {
            read.push_back(mark.Dump());
        }
        return read;
    };
    ASSERT_TRUE(Service<IWeeklyQuestsManager>().TryTakeRewardForFinishDay(0));
    Service<IProgressManager>().Save(WeeklyQuestsManager::SAVE_KEY);
    EXPECT_THAT(marks(), testing::ElementsAre("true", "false", "false"));

    // The running game is ended before the file is edited, so that it cannot write its own marks
    // over the new ones.
    _game.reset();
    Json former = Json::Parse(ReadFile(file).value_or("{}"));
    // Differs from the marks saved above for the first two days: day 0 was taken and is now free,
    // day 1 is now taken. The old marks could not pass the checks that follow.
    former.Set("TakeRewardForFinishDay", Json::Array{Json(0), Json(1), Json(0)});
    ReplaceFile(file, former.Dump());
    Restart();
    StartLocation(false);
    EXPECT_TRUE(Service<IWeeklyQuestsManager>().CanTakeRewardForFinishDay(0));
    Service<IProgressManager>().Save(WeeklyQuestsManager::SAVE_KEY);
    // The numbers that were read go back out as flags on the next save.
    EXPECT_THAT(marks(), testing::ElementsAre("false", "true", "false"));
}

}  // namespace
}  // namespace cr
