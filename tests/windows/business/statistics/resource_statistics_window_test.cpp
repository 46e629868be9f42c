/*
 * Checks the window that sums up what the businesses make and use in a minute, by resource. The
 * fixture writes a balance sheet, configs and templates for four small businesses; a test then
 * places them with a saved level and number of workers, sets the wallet and opens the window. Its
 * figures are read twice over, as numbers from the window's maps and as the texts of its rows.
 * Businesses are built before Open, so the window finds them in place.
 */
#include "windows/business/statistics/resource_statistics_window.h"

#include "app/saves/i_progress_manager.h"
#include "economy/business/business_sheet_columns.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/statistics/resource_stat_panel.h"

namespace cr {
namespace {

// Businesses on a cycle of 60 s: two mills that make 2.6 cash a worker, a press that makes 1 cash and uses 1.5
// bullets a worker, and a mint that makes 3 billion gems a worker. Their levels and workers come from their saves.
std::string Rows(const std::string& id, const std::string& output, const std::string& amount,
                 const std::string& require = ",,,") {
    // Four sheet rows for one business; the id stands in the first one alone, and the others leave
    // that column empty. The income amount goes into the first row and the 60 s cycle into the
    // third. The require argument fills four columns and so must hold three commas, as its default
    // does; with any other number the columns after it would shift.
    return id + "," + id + ",," + id + "," + id + ",," + output +
           ",0,Cash,10,0,Gems,2,,,Income,TestIncome,Income,Income," + "ArithmeticProgression," + amount +
           ",0,0,Cash,ArithmeticProgression,10,0," + require + ",,\n" + ",,,,,,,1,,,0,,,,,,,,,,,,1,,,,,,,,,,\n" +
           ",,,,,,,,,,,,,,,Time,TestTime,Time,Time,ArithmeticProgression,60,0,0,Cash,ArithmeticProgression,10,0,,,,,,"
           "\n" +
           ",,,,,,,,,,,,,,,,,,,,,,1,,,,,,,,,,\n";
}

// The income ability finds its amount and its time by the parameter types test_income and
// test_time, which the fixture declares next to the configs.
std::string Template(const std::string& config) {
    return R"({ "Business": { "BusinessConfig": ")" + config + R"(" }, "children": [
        { "name": "parameters", "ParameterContainerAbility": {} },
        { "name": "upgrade", "BusinessUpgradeAbility": {} },
        { "name": "income", "BusinessIncomeAbility": { "AmountParameterType": "test_income",
                                                        "TimeParameterType": "test_time" } },
        { "name": "workers", "BusinessWorkersAssignAbility": { "interactableType": "test_spot" } },
        { "name": "states", "BusinessHiddenState": {}, "BusinessConstructionState": {},
          "BusinessActiveState": { "abilities": ["upgrade"] }, "BusinessStateMachine": {} } ] })";
}

// Gives one entry of the $assets object without a comma after it, so the caller puts the commas
// between entries. The id serves as OnlineConfigId too and must equal the id given to Rows, as it
// picks the business's rows from the sheet that all four share.
std::string Config(const std::string& name, const std::string& id) {
    return "\"" + name + R"(": { "$type": "BusinessConfig", "Id": ")" + id +
           R"(", "OnlineConfigSheet": "test_sheet", "OnlineConfigId": ")" + id +
           R"(", "Parts": [ { "$type": "BusinessUpgradeConfig" }, { "$type": "BusinessParameterConfig" },
           { "$type": "BusinessIncomeConfig" } ] })";
}

class ResourceStatisticsWindowTest : public GameTest {
protected:
    ResourceStatisticsWindowTest()
        : GameTest({{"configs/test_statistics.jsonc",
                     R"({ "$assets": {
            "test_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "TestStatistics" },
            "test_spot": { "$type": "InteractableConfig" },
            "test_income": { "$type": "ParameterTypeConfig", "Id": "TestIncome" },
            "test_time": { "$type": "ParameterTypeConfig", "Id": "TestTime" }, )" +
                         Config("test_mill", "TestMill") + ", " + Config("test_mill2", "TestMill2") + ", " +
                         Config("test_press", "TestPress") + ", " + Config("test_mint", "TestMint") + " } }"},
                    {"sheets/TestStatistics.csv",
                     BusinessSheetColumns + Rows("TestMill", "Cash", "2.6") + Rows("TestMill2", "Cash", "2.6") +
                         Rows("TestPress", "Cash", "1", "Bullets,ArithmeticProgression,1.5,0") +
                         Rows("TestMint", "Gems", "3000000000")},
                    {"templates/test/mill.jsonc", Template("test_mill")},
                    {"templates/test/mill2.jsonc", Template("test_mill2")},
                    {"templates/test/press.jsonc", Template("test_press")},
                    {"templates/test/mint.jsonc", Template("test_mint")}}) {}

    void SetUp() override {
        GameTest::SetUp();
        // Open goes through the window manager, so the UI services are started here, after the
        // base class has set up the game.
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
    }

    // A business on level 1 with as many workers.
    void Build(const std::string& name, const std::string& id, int workers, int level = 1) {
        // The saves are written before the business is instantiated, because it takes its level
        // and workers from them when it starts. Here name picks the template and id the save keys,
        // so the two must belong to the same business.
        IProgressManager& saves = Service<IProgressManager>();
        const std::string key = "Location/Businesses/" + id;
        saves.Set(key + "/Upgrade", std::make_shared<BusinessUpgradeAbility::PersistentData>(
                                        BusinessUpgradeAbility::PersistentData{.Level = level}));
        saves.Set(key + "/Work", std::make_shared<BusinessWorkersAssignAbility::PersistentData>(
                                     BusinessWorkersAssignAbility::PersistentData{.WorkersCount = workers}));
        Instantiate(*GameContent().Template("test/" + name).GetComponent<Business>());
        Play(1);
    }
    ResourceStatisticsWindow& Open() {
        Service<IWindowManager>().Open<ResourceStatisticsWindow>();
        PlaySeconds(0.5);
        // The result is dereferenced unchecked, so the window must be open by now.
        return *Service<IWindowManager>().TryGetWindow<ResourceStatisticsWindow>();
    }
    static const CurrencyConfig* Currency(const char* name) { return &GameContent().Get<CurrencyConfig>(name); }
    static std::string Text(const SceneObject& object, std::string_view path) {
        return object.Find(path)->GetComponent<Label>()->PlainText();
    }
    // Each row becomes "total production cost" in the order of the children, so a comparison
    // checks the order of the resources as well.
    static std::vector<std::string> Overview(const ResourceStatisticsWindow& window) {
        std::vector<std::string> rows;
        for (const SceneObject* row : window.GetObject().Find("overview/rows")->Children()) {
            rows.push_back(Text(*row, "total") + " " + Text(*row, "production") + " " + Text(*row, "cost"));
        }
        return rows;
    }
};

TEST_F(ResourceStatisticsWindowTest, EachBusinessShareIsCutToWholeUnitsAndLargeAmountsStayWhole) {
    Build("mill", "TestMill", 1);
    Build("mill2", "TestMill2", 1);
    Build("press", "TestPress", 2);
    Build("mint", "TestMint", 1);
    Service<IWalletManager>().SetCurrency(Currency("cash"), 1234, true);
    ResourceStatisticsWindow& window = Open();
    // Each mill makes 2.6 and counts as 2, and the press makes 1 for each of its two workers.
    // Cutting the sum instead would give 7 from 7.2. As a cycle lasts 60 s, the amount of a cycle
    // is that of a minute.
    EXPECT_EQ(window.OutputResourcePerMinute().at(Currency("cash")), 2 + 2 + 2);
    // 1.5 bullets for each of two workers make 3; cutting before multiplying would give 2.
    EXPECT_EQ(window.CostResourcePerMinute().at(Currency("bullets")), 3);
    // More than a 32-bit integer can hold, so the amount must not pass through one; the row shows
    // it shortened as 3B.
    EXPECT_EQ(window.OutputResourcePerMinute().at(Currency("gems")), 3e9);
    EXPECT_FALSE(window.OutputResourcePerMinute().contains(Currency("bullets")));
    EXPECT_THAT(Overview(window), testing::ElementsAre("1234 +6 0", "10 +3B 0"))
        << "bullets are used up but not made, so they have no row; nothing uses cash or gems";

    // A new total reaches the open window at once, with no frame played, and leaves the production
    // as it was.
    Service<IWalletManager>().SetCurrency(Currency("cash"), 2000, true);
    EXPECT_THAT(Overview(window), testing::ElementsAre("2000 +6 0", "10 +3B 0"));
}

TEST_F(ResourceStatisticsWindowTest, TheProductionTabShowsOnlyWhatIsMade) {
    // Two ways to make nothing: a mill on level 1 without workers, and a press with a worker but
    // on level 0. The mill still lists cash with 0, whereas the press lists nothing.
    Build("mill", "TestMill", 0);
    Build("press", "TestPress", 1, 0);
    Service<IWalletManager>().SetCurrency(Currency("cash"), 50, true);
    ResourceStatisticsWindow& window = Open();
    EXPECT_THAT(Overview(window), testing::ElementsAre("50 +0 0")) << "no workers still makes a row";
    window.GetObject().Find("productionTab")->GetComponent<Button>()->Clicked.Invoke();
    const SceneObject& cash = *window.GetObject().Find("cashProduct");
    const SceneObject& bullets = *window.GetObject().Find("bulletsProduct");
    EXPECT_FALSE(window.GetObject().Find("overview")->IsActiveSelf());
    EXPECT_EQ(Text(cash, "name"), "Cash");
    EXPECT_EQ(Text(cash, "block/production"), "+0/Min");
    EXPECT_EQ(Text(cash, "block/total"), "50");
    EXPECT_FALSE(bullets.Find("block")->IsActiveSelf()) << "a press on level 0 makes nothing";
    // The production tab must follow the wallet too, and not just the overview, which is hidden
    // now.
    Service<IWalletManager>().SetCurrency(Currency("cash"), 70, true);
    EXPECT_EQ(Text(cash, "block/total"), "70");
}

}  // namespace
}  // namespace cr
