/*
 * Checks fetching sheets over HTTP against a small server on this machine, from single requests up
 * to the refresher that writes CSV files. SheetService plays the remote side: it fails as often as
 * told, then answers with a stamp or a sheet and records each query. The fixture steps engine
 * frames while a request runs, and wires an OnlineConfigManager to a WebService and one sheet
 * config. A stamp check comes before the sheet is loaded, and it changes the stamp held in that
 * config.
 */
#include <atomic>
#include <sstream>

#include "app/sheets/online_config_manager.h"
#include "app/sheets/sheet_config.h"
#include "app/sheets/web_service.h"
#include "engine/host/files.h"
#include "sheets/sheet_refresher.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace cr {
namespace {

// A sheet service on this machine that fails a given number of requests before it answers, and notes the queries.
class SheetService {
public:
    explicit SheetService(int failures = 0) : _failures(failures) {}

    // Atomic because the server's handler runs on another thread than the test that reads the
    // count.
    std::atomic<int> Requests = 0;
    std::vector<std::string> Queries;  // read only once the requests have ended
    std::string Stamp = "42";
    std::string Csv = "ID,Value\nBar,3\n";

    LoopbackServer Server{[this](const httplib::Request& request, httplib::Response& response) {
        Queries.push_back(request.target);
        // Counts failed requests too. With two failures, counts 0 and 1 get status 500 and the
        // third request is answered.
        if (Requests++ < _failures) {
            response.status = 500;
            return;
        }
        // A request without an action, as the plain fetch tests send, gets the sheet.
        response.set_content(request.get_param_value("action") == "GetLastUpdateDate" ? Stamp : Csv, "text/plain");
    }};

private:
    int _failures;
};

class SheetServiceTest : public EngineTest {
protected:
    SheetServiceTest() { _host.AllowsRequests = true; }

    template <class T>
    T Await(const Task<T>& task) {
        // Steps frames so that the task can move on, and sleeps so that the server gets real time
        // to answer. The 6000 rounds keep a stuck request from hanging the test, after at least
        // six seconds.
        for (int frame = 0; task.IsRunning() && frame < 6000; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(task.IsRunning());
        return task.Result();
    }

    void LoadSheet(const std::string& address, bool forceUpdate = false) {
        // The sheet starts at stamp 41, one below the 42 of the service, so the first check finds
        // something newer.
        LoadContent({{"configs/sheets.jsonc", R"({ "$assets": {
            "book": { "$type": "TableConfig", "AppName": "A1", "BalanceVersion": 3, "WebServiceURL": ")" +
                                                  address +
                                                  R"(" },
            "quests": { "$type": "SheetConfig", "TableConfig": "book", "SheetName": "Quests", "LastUpdateDate": "41",
                        "ForceUpdate": )" + (forceUpdate ? "true" : "false") +
                                                  "} } }"}});
        // The manager is given a pointer to the fixture's web service, which is declared before it
        // and so is destroyed after it.
        _manager.ManualInit(nullptr, &_webService);
        _sheet = &GameContent().Get<SheetConfig>("quests");
    }

    WebService _webService;
    OnlineConfigManager _manager;
    SheetConfig* _sheet = nullptr;
};

TEST_F(SheetServiceTest, AFetchIsTriedAgainAtOnceUntilItsAttemptsRunOut) {
    SheetService service(2);
    EXPECT_EQ(Await(_webService.Get(service.Server.Address, 5)), "ID,Value\nBar,3\n");
    // Two failures and one answer: fetching stops at the first success, with two of the five
    // attempts unused.
    EXPECT_EQ(service.Requests, 3);

    SheetService failing(1);
    EXPECT_EQ(Await(_webService.Get(failing.Server.Address, 1)), std::nullopt);
    EXPECT_EQ(failing.Requests, 1);
    // With no attempts allowed, no request goes out, as the unchanged count below shows.
    EXPECT_EQ(Await(_webService.Get(failing.Server.Address, 0)), std::nullopt);
    EXPECT_EQ(failing.Requests, 1);

    // The service has used up its two failures, so a single attempt is enough here.
    EXPECT_EQ(_webService.GetSync(service.Server.Address, 1), "ID,Value\nBar,3\n");
}

TEST_F(SheetServiceTest, TheServiceIsAskedForTheStampAndThenForTheSheet) {
    SheetService service;
    LoadSheet(service.Server.Address);
    EXPECT_TRUE(Await(_manager.CheckNeedUpdateTable(_sheet, false)));
    // The check itself stores the new stamp in the config. That is why the same check then answers
    // false, comparing 42 with 42, and why its query carries 42.
    EXPECT_EQ(_sheet->LastUpdateDate, "42");
    EXPECT_FALSE(Await(_manager.CheckNeedUpdateTable(_sheet, false)));
    const std::vector<Table> tables = Await(_manager.LoadTable(_sheet));
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].ID(), "Bar");

    // The values go in unescaped; only the blanks are escaped, by the request itself.
    EXPECT_THAT(service.Queries,
                testing::ElementsAre("/?appName=A1&action=GetLastUpdateDate&appVersion=BalanceVersion%20=%203"
                                     "&sheetName=Quests&lastUpdateDate=41",
                                     testing::EndsWith("&lastUpdateDate=42"),
                                     "/?appName=A1&action=GetConfigsSource&appVersion=BalanceVersion%20=%203"
                                     "&sheetName=Quests"));
    // Passing true sends 0 in place of the stored stamp.
    Await(_manager.CheckNeedUpdateTable(_sheet, true));
    EXPECT_THAT(service.Queries.back(), testing::EndsWith("&lastUpdateDate=0"));
}

TEST_F(SheetServiceTest, ASheetThatForcesItsUpdateIsFetchedEvenWithoutAStamp) {
    // The only failure falls on the stamp request. The update still counts as needed, because the
    // sheet's own ForceUpdate is set.
    SheetService service(1);
    LoadSheet(service.Server.Address, true);
    EXPECT_TRUE(Await(_manager.CheckNeedUpdateTable(_sheet, false)));
    EXPECT_EQ(_sheet->LastUpdateDate, "");
}

TEST(SheetRefresherTest, SheetsThatTheServiceHasAnewAreWrittenToContent) {
    SheetService service;
    service.Csv = "ID,Value\nBar,4\n";
    TemporaryFolder content;
    // Rewrites the config file with another service address. Quests already has the service's
    // stamp 42 and Shop has none, so an unforced run fetches only Shop.
    const auto describe = [&](const std::string& address) {
        ReplaceFile(content.Path() / "configs/sheets.jsonc", R"({ "$assets": {
            "book": { "$type": "TableConfig", "WebServiceURL": ")" +
                                                                 address + R"(" },
            "quests": { "$type": "SheetConfig", "TableConfig": "book", "SheetName": "Quests", "LastUpdateDate": "42" },
            "shop": { "$type": "SheetConfig", "TableConfig": "book", "SheetName": "Shop" } } })");
    };
    describe(service.Server.Address);
    std::ostringstream out;
    EXPECT_EQ(SheetRefresher{.ContentFolder = content.Path()}.Run(out), 0);
    EXPECT_EQ(ReadFile(content.Path() / "sheets/Shop.csv"), "ID,Value\nBar,4\n");
    EXPECT_EQ(ReadFile(content.Path() / "sheets/Quests.csv"), std::nullopt);
    EXPECT_EQ(out.str(), "Quests: unchanged\nShop: written, stamp 42\n");

    // The first row has no ID, so it belongs to no group. The forced run fetches Quests despite
    // its equal stamp, returns 1 and leaves no file behind.
    service.Csv = "ID,Value\n,orphan\n";
    const SheetRefresher forced{.ContentFolder = content.Path(), .Force = true, .Sheets = {"Quests"}};
    EXPECT_EQ(forced.Run(out), 1);
    EXPECT_EQ(ReadFile(content.Path() / "sheets/Quests.csv"), std::nullopt);

    describe("");
    EXPECT_EQ(SheetRefresher{.ContentFolder = content.Path()}.Run(out), 2);
}

}  // namespace
}  // namespace cr
