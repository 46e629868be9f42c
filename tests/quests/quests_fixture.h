/*
 * Sets up a game with a small set of quests of its own and starts the first location, so that
 * tests can earn, claim and restart against known amounts. The sheet text and the configs go to
 * GameTest as files while the fixture is being constructed; SetUp then starts the managers as for
 * a new game. Tests reach the main quests through RunningMain, for the order, and Running, for a
 * single quest. The included head row is defined ahead of QuestSheet, which needs it already
 * initialized.
 */
#pragma once

#include <algorithm>

#include "app/configs/i_config_provider.h"
#include "app/saves/i_progress_manager.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "quests/kinds/earn_currency_quest.h"
#include "quests/kinds/master_quests_quest.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/managers/i_master_quest_manager.h"
#include "quests/model/all_quests_config.h"
#include "quests/model/quests_collection.h"
#include "quests/quest_sheet_columns.h"
#include "quests/quest_start.h"
#include "quests/registry/i_general_quests_manager.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

// Main quests that ask for cash, one of them only after another is claimed, one that a shop's level completes, and
// milestones of one and two main quest rewards. They replace the game's own quests in the first location.
inline const std::string QuestSheet = QuestSheetOf(
    "TestMain,T_Earn_1,1,,,EarnCurrency,,,,Cash,10,Cash,100,,,\n"
    ",T_Earn_2,2,,,EarnCurrency,T_Earn_1,,,Cash,20,Cash,50,,,\n"
    ",,,,,,,,,Gems,1,,,,,\n"
    ",T_Earn_3,3,,,EarnCurrency,,,,Cash,30,Cash,200,,,\n"
    ",T_Shop,4,,,UpgradeBusiness,,,,Cash,40,,,test_shop,2,\n"
    "TestMaster,T_Master_1,1,,,MasterQuests,,,,Gems,5,,,,,1\n"
    ",T_Master_2,2,,,MasterQuests,,,,Gems,7,,,,,2\n");

// Only the limit on concurrent main quests varies; the literal is cut in two to let the number in.
inline std::string QuestConfigs(int maxConcurrent) {
    return R"({ "$assets": {
        "quests_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "Quests" },
        "test_main": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "TestMain" },
        "test_master": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "TestMaster" },
        "test_general": { "$type": "GeneralQuestsConfig" },
        "test_main_config": { "$type": "MainQuestsConfig", "QuestsCollection": "test_main", "MaxConcurrentQuestCount": )" +
           std::to_string(maxConcurrent) + R"( },
        "test_master_config": { "$type": "MasterMainQuestsConfig", "QuestsCollection": "test_master" },
        "test_quests": { "$type": "AllQuestsConfig", "Location": "configs/locations/old_quarter",
            "MainQuestsConfig": "test_main_config", "GeneralQuestsConfig": "test_general",
            "MasterMainQuestsConfig": "test_master_config" },
        "test_shop": { "$type": "BusinessConfig", "Id": "TestShop", "LocalizeName": "Home", "Parts": [
            { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {}, {}, {} ] } ] } } })";
}

// The path is that of the config file added in WithQuests plus the asset's name in it, so renaming
// either breaks the link.
inline const char* const ShopTemplate =
    R"({ "Business": { "BusinessConfig": "configs/quests/quests/test_shop" }, "children": [
    { "name": "upgrade", "BusinessUpgradeAbility": {} } ] })";

class QuestsTest : public GameTest {
protected:
    // With the default of 2, T_Earn_1 and T_Earn_3 run side by side from the start.
    explicit QuestsTest(int maxConcurrent = 2, std::map<std::string, std::string> files = {})
        : GameTest(WithQuests(maxConcurrent, std::move(files))) {}

    // Static, as it makes the argument for the base class before the fixture itself is built.
    static std::map<std::string, std::string> WithQuests(int maxConcurrent, std::map<std::string, std::string> files) {
        // emplace leaves an existing entry alone, so a file that a derived fixture passes in for
        // the same path wins over the one here.
        files.emplace("sheets/Quests.csv", QuestSheet);
        files.emplace("configs/quests/quests.jsonc", QuestConfigs(maxConcurrent));
        files.emplace("templates/test/shop.jsonc", ShopTemplate);
        return files;
    }

    void SetUp() override {
        GameTest::SetUp();
        StartLocation(true);
    }

    // As the gameplay start does.
    void StartLocation(bool isNew) { StartMainQuests(isNew); }

    // Ids in the order the manager lists them, which the tests compare too.
    std::vector<std::string> RunningMain() {
        std::vector<std::string> ids;
        for (const auto& quest : Service<IMainQuestsManager>().ActiveQuests()) {
            ids.push_back(quest->Id());
        }
        return ids;
    }
    // Held, as the registry lets go of a claimed quest.
    std::shared_ptr<Quest<>> Running(const std::string& id) {
        for (const auto& quest : Service<IMainQuestsManager>().ActiveQuests()) {
            if (quest->Id() == id) {
                return quest;
            }
        }
        // Throwing ends the test at the missing quest, so callers use the result without a null
        // check, and a bare call works as a check that the quest runs.
        throw Error(id + " is not running");
    }

    const CurrencyConfig* Cash() { return GameContent().Find<CurrencyConfig>("cash"); }
    const CurrencyConfig* Gems() { return GameContent().Find<CurrencyConfig>("gems"); }
    double Balance(const CurrencyConfig* currency) { return Service<IWalletManager>().GetCurrency(currency); }
    // One call counts for both cash quests that run at once: from a new start, 150 completes
    // T_Earn_1 at 100 and puts T_Earn_3 at 150 of 200.
    void Earn(double cash) { Service<IWalletManager>().IncreaseCurrency(Cash(), cash, false, true); }
};

}  // namespace cr
