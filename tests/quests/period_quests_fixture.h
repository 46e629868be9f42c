/*
 * Gives the tests of daily, weekly and achievement quests a small game of their own, made of
 * sheets and configs held as text. The configs point at sheets by name and pick rows by ID, so an
 * ID has to be spelled alike in both. PeriodQuestsTest loads the texts under the paths the game
 * reads, starts a location before each test, and offers helpers to list quests, move the clock and
 * read balances. A test plays a later visit by calling Restart and then StartLocation(false).
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/clock/i_time_manager.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "quests/managers/i_achievements_quest_manager.h"
#include "quests/managers/i_daily_quest_manager.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/managers/i_master_quest_manager.h"
#include "quests/managers/i_weekly_quests_manager.h"
#include "quests/model/quest.h"
#include "quests/quest_sheet_columns.h"
#include "quests/quest_start.h"
#include "quests/registry/i_general_quests_manager.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

// Daily quests filling an experience currency toward two stages, one of them only after another is claimed;
// achievements in a main and a side list; and a weekly event of three days. They replace the game's own quests.
inline const std::string PeriodQuestSheet = QuestSheetOf(
    "PMain,P_Main,1,,,EarnCurrency,,,,Cash,1,Cash,100000,,,\n"
    "PMaster,P_Master,1,,,MasterQuests,,,,Gems,1,,,,,5\n"
    "PDaily,P_Done,1,,,Completed,,,,TestExp,10,,,,,\n"
    ",,,,,,,,,Cash,5,,,,,\n"
    ",P_Earn,2,,,EarnCurrency,,,,TestExp,10,Cash,100,,,\n"
    ",P_After,3,,,Completed,P_Done,,,TestExp,10,,,,,\n"
    ",P_Count,4,,,CompleteDailyQuests,,,,Cash,1,,,,,,,,,,,,,,2,\n"
    "PAchMain,P_Ads,1,,,WatchAds,,,,Gems,2,,,,,,,,,,,,,,,2\n"
    ",P_Levels,2,,,UpgradeAnyBusinesses,,,,Gems,3,,,,,,2\n"
    "PAchSide,P_Arrive,1,,,Completed,,,,Cash,7,,,,,\n"
    "PWeek1,P_W1,1,,,Completed,,,,Cash,1,,,,,\n"
    ",P_W1_Earn,2,,,EarnCurrency,,,,Cash,1,Cash,50,,,\n"
    "PWeek2,P_W2,1,,,Completed,,,,Cash,1,,,,,\n"
    "PWeek3,P_W3,1,,,Completed,,,,Cash,1,,,,,\n");

// The limits are amounts of the experience currency. P_Done, P_Earn and P_After pay 10 each, so
// the first stage needs one of them and the second, at 30, needs all three; P_Count pays cash and
// does not fill the bar. A row without ID and number adds a reward to the stage above, so stage
// two pays 4 gems and 9 cash.
inline const char* const PeriodDailySheet =
    "ID,Number,Limit,RewardCurrencyType,RewardCurrencyValue\n"
    "PDaily,1,10,Gems,1\n"
    ",2,30,Gems,4\n"
    ",,,Cash,9\n";

// Days are written from 1 here but counted from 0 in code: taking the reward for day 0 pays the 2
// gems of the first row.
inline const char* const PeriodWeeklySheet =
    "ID,Day,QuestCollectionId,RewardCurrencyType,RewardCurrencyValue\n"
    "PWeek,1,PWeek1,Gems,2\n"
    ",2,PWeek2,Gems,3\n"
    ",3,PWeek3,Gems,4\n";

// A QuestsCollection takes the rows of its sheet that belong to its OnlineConfigId, and the
// managers' configs name the collection they run. Rewards in the sheets name a currency by its
// Guid, "TestExp", while configs and tests use the asset name, "test_exp". The test shop has a
// single upgrade part with five levels, enough for the quest that counts upgrades.
inline const char* const PeriodQuestConfigs = R"({ "$assets": {
    "quests_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "Quests" },
    "daily_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "DailyQuests" },
    "test_exp": { "$type": "CurrencyConfig", "Guid": "TestExp",
        "Config": [ { "$type": "Name", "Value": "Currencies/Respect" }, { "$type": "MainIcon", "Value": "medal" } ] },
    "p_main": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "PMain" },
    "p_master": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "PMaster" },
    "p_daily_quests": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "PDaily" },
    "p_ach_main": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "PAchMain" },
    "p_ach_side": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "PAchSide" },
    "p_general": { "$type": "GeneralQuestsConfig" },
    "p_main_config": { "$type": "MainQuestsConfig", "QuestsCollection": "p_main" },
    "p_master_config": { "$type": "MasterMainQuestsConfig", "QuestsCollection": "p_master" },
    "p_daily": { "$type": "DailyQuestsConfig", "OnlineConfigSheet": "daily_sheet", "OnlineConfigId": "PDaily",
        "ExpCurrency": "test_exp", "QuestsCollection": "p_daily_quests" },
    "p_achievements_main": { "$type": "AchievementsMainQuestsConfig", "QuestsCollection": "p_ach_main" },
    "p_achievements_side": { "$type": "AchievementsSideQuestsConfig", "QuestsCollection": "p_ach_side" },
    "p_quests": { "$type": "AllQuestsConfig", "Location": "configs/locations/old_quarter",
        "MainQuestsConfig": "p_main_config", "GeneralQuestsConfig": "p_general",
        "MasterMainQuestsConfig": "p_master_config", "DailyQuestsConfig": "p_daily",
        "AchievementsMainQuestsConfig": "p_achievements_main", "AchievementsSideQuestsConfig": "p_achievements_side" },
    "test_shop": { "$type": "BusinessConfig", "Id": "TestShop", "LocalizeName": "Home", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {}, {}, {}, {} ] } ] } } })";

// Relies on "quests_sheet" from the configs above, so the two texts have to be loaded together.
// The link from a day to its quests runs through the sheet: QuestCollectionId "PWeek1" there
// matches the OnlineConfigId of p_week_1 here.
inline const char* const PeriodWeeklyConfigs = R"({ "$assets": {
    "weekly_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "WeeklyEvents" },
    "p_week_1": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "PWeek1" },
    "p_week_2": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "PWeek2" },
    "p_week_3": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "PWeek3" },
    "p_week": { "$type": "WeeklyQuestsEventConfig", "Guid": "PWeek", "OnlineConfigSheet": "weekly_sheet",
        "OnlineConfigId": "PWeek", "Title": "Events/WeekOfTheRacket" },
    "weekly_quests": { "$type": "WeeklyQuestsConfig", "Events": ["p_week"] } } })";

// Tests derive from this to get a running location. References to services taken before a Restart
// belong to the game that ended, so they have to be fetched again after it.
class PeriodQuestsTest : public GameTest {
protected:
    // The gate for "started" sits on the same object as its ability, while the one for "reached"
    // sits on a child, so that a test can destroy that activator and keep the ability.
    PeriodQuestsTest()
        : GameTest({{"sheets/Quests.csv", PeriodQuestSheet},
                    {"sheets/DailyQuests.csv", PeriodDailySheet},
                    {"sheets/WeeklyEvents.csv", PeriodWeeklySheet},
                    {"configs/quests/quests.jsonc", PeriodQuestConfigs},
                    {"configs/quests/weekly.jsonc", PeriodWeeklyConfigs},
                    // Gates switched by the state of a daily quest.
                    {"templates/test/gates.jsonc", R"({ "GameUnit": {}, "children": [
                        { "name": "started", "TagAbility": {}, "QuestActiveOrCompleteActivator": { "targetQuest": "P_After" } },
                        { "name": "reached", "TagAbility": {}, "children": [
                            { "name": "gate", "QuestConditionMetActivator": { "targetQuest": "P_Earn" } } ] } ] })"},
                    {"templates/test/shop.jsonc",
                     R"({ "Business": { "BusinessConfig": "configs/quests/quests/test_shop" }, "children": [
                         { "name": "upgrade", "BusinessUpgradeAbility": {} } ] })"}}) {}

    // The base has to set the game up first, since StartLocation reaches for its services. Tests
    // therefore begin in a location entered as new.
    void SetUp() override {
        GameTest::SetUp();
        StartLocation(true);
    }

    // As the gameplay start does.
    void StartLocation(bool isNew) {
        // True stands for entering the location anew and false for coming back to it. The weekly
        // manager is not told which, so it has to work that out from its own record.
        StartMainQuests(isNew);
        Service<IDailyQuestManager>().Activate(0, isNew);
        Service<IAchievementsQuestManager>().Activate(0, isNew);
        Service<IWeeklyQuestsManager>().Activate();
    }

    // Keeps the registry's order, which the tests compare exactly: a quest brought on later stands
    // at the end, as P_After does once P_Done is claimed. A claimed daily quest leaves the list,
    // while a claimed weekly one stays in it.
    std::vector<std::string> Ids(const std::string& category) {
        std::vector<std::string> ids;
        for (const auto& quest : Service<IGeneralQuestsManager>().GetActiveQuests(category)) {
            ids.push_back(quest->Id());
        }
        return ids;
    }
    // Throws when the quest is absent, so callers can chain a call on the result and a missing
    // quest ends the test with its id in the message.
    std::shared_ptr<Quest<>> Running(const std::string& category, const std::string& id) {
        for (const auto& quest : Service<IGeneralQuestsManager>().GetActiveQuests(category)) {
            if (quest->Id() == id) {
                return quest;
            }
        }
        throw Error(id + " is not running");
    }

    // Moves the game clock on, and lets a frame raise its ticks.
    void PassTime(Duration time) {
        // Adds to the shift already in place, so that several steps in one test add up; setting
        // the bare time would undo the earlier ones.
        auto& clock = Service<ITimeManager>();
        clock.SetShift(clock.Shift() + time);
        Play(1);
    }
    // Goes a minute beyond midnight so that the new day has clearly begun. At 23:00 the clock
    // moves on by one hour and one minute.
    void PassMidnight() { PassTime(Service<ITimeManager>().TimeToMidnight() + Duration::FromSeconds(60)); }

    const CurrencyConfig* Currency(const char* name) { return GameContent().Find<CurrencyConfig>(name); }
    // Takes the asset name, such as "cash" or "test_exp", and not the Guid used in the sheets.
    double Balance(const char* name) { return Service<IWalletManager>().GetCurrency(Currency(name)); }
};

}  // namespace cr
