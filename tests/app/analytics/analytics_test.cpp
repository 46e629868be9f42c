/*
 * Checks what the analytics write to the journal, from the parameters of single reports to
 * sessions, forwarded errors, counters and attribution. Start builds a new engine on the same
 * host, so files and time carry over from one run to the next as they would on a device. The tests
 * report through the manager or an adapter, then read the journal back as text lines, filtered by
 * service. Messages that only reach the log are collected in _infos.
 */
#include <ranges>
#include <sstream>

#include "app/analytics/analytics_services.h"
#include "engine/host/files.h"
#include "support/engine_test.h"
#include "support/start_up.h"

namespace cr {
namespace {

// The analytics and the services under them, started as the game starts them, on content that the test may change.
class AnalyticsTest : public EngineTest {
protected:
    // The members are ready before this body runs, so _infos also holds the messages of the first
    // start.
    AnalyticsTest() { Start(); }

    // Ends the running game as a kill would. The files replace the analytics configs.
    void Start(std::initializer_list<std::pair<std::string_view, std::string>> files = {}) {
        EndTheFrame();
        // The old engine must be gone before the next is built; the assignment alone would
        // construct the new one while the old still lived.
        _engine.reset();
        _engine = std::make_unique<Engine>(_host);
        AnalyticsServices::AddConfigs(GameContent());
        GameContent().AddFile("configs/time_services.jsonc", R"({ "$type": "TimeServicesConfig" })");
        // Added after the defaults and before Load, so that a file with the path of a default
        // takes its place.
        for (const auto& [path, text] : files) {
            GameContent().AddFile(path, text);
        }
        GameContent().Load();
        Container& services = _engine->Services();
        BindSavingServices(services);
        AnalyticsServices::Bind(services);
        ASSERT_EQ(StartServices(services, [this] { Step(); }), TaskStatus::Succeeded)
            << testing::PrintToString(_errors);
        Step();
    }
    void StartWith(const std::string& productAnalytics, const std::string& attribution) {
        // One file holds both configs, so a test that changes one must give the other as well.
        Start({{AnalyticsServices::ConfigsPath,
                R"({ "$assets": { "product": )" + productAnalytics + R"(, "attribution": )" + attribution + "} }"}});
    }

    static IAnalyticsManager& Analytics() { return Service<IAnalyticsManager>(); }
    std::string Journal() const { return ReadFile(_host.DataFolder() / "analytics.jsonl").value_or(""); }
    // The journal's lines of one service, each as "event parameters" with the parameters as JSON.
    std::vector<std::string> Lines(std::string_view service, bool withClock = false) const {
        std::vector<std::string> lines;
        std::istringstream journal(Journal());
        for (std::string line; std::getline(journal, line);) {
            Json entry = Json::Parse(line);
            if (entry.At("service").AsString() == service) {
                Json parameters = entry.At("parameters");
                if (!withClock) {
                    // The clock's value depends on the frames played, so it is left out of lines
                    // that are compared whole.
                    parameters.Remove("global_game_time");
                }
                lines.push_back(entry.At("event").AsString() + " " + parameters.Dump());
            }
        }
        return lines;
    }
    std::vector<std::string> ProductLines() const {
        std::vector<std::string> lines = Lines("product_analytics");
        // Each start writes its own session_start, which would otherwise head every expected list.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("session_start"); });
        return lines;
    }

    std::vector<std::string> _infos;
    // Declared after _infos, so it is destroyed first and can't write to a vector that has gone.
    LogListener _infoLog{[this](const LogEntry& entry) { _infos.push_back(entry.Message); },
                         LogListener::Printing::Muted};
};

TEST_F(AnalyticsTest, EachReportDerivesItsParametersAndTheClockComesLast) {
    struct Case {
        std::function<void(IAnalyticsManager&)> Report;
        std::string Line;
    };
    // The inputs sit at the edges of the conversions: level 0 is reported as 1, 59.99 s is cut to
    // 59, a chance of 0.999 becomes 99 and not 100, while half a star stays 0.5.
    const std::vector<Case> cases{
        {[](IAnalyticsManager& analytics) { analytics.ReportLevelStart(0); },
         R"(level_start {"level_number":1,"level_name":1})"},
        {[](IAnalyticsManager& analytics) { analytics.ReportStageFinish(3, "main", "Bar", 59.99f); },
         R"(stage_finish {"stage_name":"Bar","stage_category":"main","stage_number":3,"result":"win","time":59})"},
        {[](IAnalyticsManager& analytics) { analytics.ReportBusinessUpgrade("Bar", "", "bar", 4, 0); },
         R"(bussines_up {"business_name":"Bar","business_id":"bar","business_level":4,"level_name":1})"},
        {[](IAnalyticsManager& analytics) { analytics.ReportHeroUpgrade("Ace", 0, 0.5f); },
         R"(Hero_Upgrade {"Hero_Id":"Ace","Hero_Level":1,"Hero_StarLevel":0.5})"},
        {[](IAnalyticsManager& analytics) {
             analytics.ReportScoutingFinish("s1", "Docks", 1, 2, 3, "hard", "van", 0.999f, "Win", 60);
         },
         R"(Scouting_Finish {"Scouting_Number":1,"Scouting_Count":2,"Scouting_Name":"Docks","Scouting_OrderNumber":3,)"
         R"("Scouting_DifficultyLevel":"hard","Scouting_Car":"van","Scouting_PlayerChance":99,)"
         R"("Scouting_FinishResult":"Win","Scouting_Time":60})"},
        {[](IAnalyticsManager& analytics) {
             // A caller's own global_game_time doesn't get through: the check of the clock below
             // accepts only a number in its place.
             analytics.ReportCustomEvent("own", {{"global_game_time", "mine"}, {"what", "it"}});
         },
         R"(own {"what":"it"})"},
        {[](IAnalyticsManager& analytics) { analytics.ReportCustomEvent("empty", {}); }, "empty {}"},
    };
    for (const Case& testCase : cases) {
        testCase.Report(Analytics());
    }
    std::vector<std::string> expected;
    for (const Case& testCase : cases) {
        expected.push_back(testCase.Line);
    }
    EXPECT_THAT(ProductLines(), testing::ElementsAreArray(expected));
    // The first line is the session_start and is passed over. In the rest the clock must be the
    // last key, right before the closing brace.
    for (const std::string& line : Lines("product_analytics", true) | std::views::drop(1)) {
        EXPECT_THAT(line, testing::MatchesRegex(R"(.*"global_game_time":[0-9.]+\}$)")) << line;
    }
}

TEST_F(AnalyticsTest, CountersSurviveARestartAndAFullJournalIsRotated) {
    Analytics().ReportSpawnRewardObject("street");
    // Five mebibytes of spaces stand in for a full journal. They also wipe the first report, so
    // the count of 2 below can come only from the saves.
    ReplaceFile(_host.DataFolder() / "analytics.jsonl", std::string(5 << 20, ' '));
    Start();
    Analytics().ReportSpawnRewardObject("street");
    Analytics().ReportTakeRewardObject("street");
    // Drops and openings are counted apart: two drops, one of them before the restart, and one
    // opening.
    EXPECT_THAT(ProductLines(), testing::ElementsAre(R"(Case_Drop {"Case_Type":"street","Case_Count":2})",
                                                     R"(Case_Open {"Case_Type":"street","Case_Count":1})"));
    // The full journal was moved aside under this name, and the new run began an empty one.
    EXPECT_TRUE(ReadFile(_host.DataFolder() / "analytics.1.jsonl"));
}

TEST_F(AnalyticsTest, AResumeAfterTheSessionTimeOutStartsASessionAndLoggedErrorsAreForwarded) {
    _engine->SetPaused(true);
    // The limit lies between the two pauses: 299 s keeps the session and 301 s starts the second.
    // Pauses don't add up, since each is measured by itself.
    _host.Advance(Duration::FromSeconds(299));
    _engine->SetPaused(false);
    _engine->SetPaused(true);
    _host.Advance(Duration::FromSeconds(301));
    _engine->SetPaused(false);
    Log::Warning("Slow frame");
    Log::Error("Used an empty handle");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Used an empty handle"));
    const std::vector<std::string> lines = Lines("product_analytics");
    // Two sessions and one error; the warning is not forwarded.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"(session_start {"session":1})");
    EXPECT_EQ(lines[1], R"(session_start {"session":2})");
    EXPECT_THAT(lines[2], testing::StartsWith(R"(error {"message":"Used an empty handle","stack_trace":")"));
}

TEST_F(AnalyticsTest, WithoutExceptionsReportingOrStatisticsNothingIsForwarded) {
    // Each run turns off one switch and leaves the other at its default: first errors stop being
    // forwarded, then reports. Sessions are still written in both.
    StartWith(R"({ "$type": "ProductAnalyticsConfig", "ExceptionsReporting": false })",
              R"({ "$type": "AttributionConfig" })");
    Log::Error("Used an empty handle");
    TakeErrors();
    StartWith(R"({ "$type": "ProductAnalyticsConfig", "StatisticsSending": false })",
              R"({ "$type": "AttributionConfig" })");
    Analytics().ReportLevelStart(0);
    EXPECT_THAT(Lines("product_analytics"), testing::Each(testing::StartsWith("session_start")));
}

TEST_F(AnalyticsTest, AttributionTakesRevenueThatIsKnownAndHearsOfTheInstallWhenAsked) {
    // Zero is a known revenue and is reported; a negative one means unknown and leaves no line, so
    // one ad_revenue is expected for two calls.
    for (const double revenue : {0.0, -1.0}) {
        Analytics().SendAdRevenue({.AdUnitIdentifier = "unit",
                                   .AdFormat = "rewarded",
                                   .Placement = "test",
                                   .NetworkName = "house",
                                   .Revenue = revenue});
    }
    // The parameters of a plain event reach attribution as strings, 2 as "2" and true as "true",
    // while the revenue above stays a number.
    Service<AttributionAdapter>().ReportEvent("bought", {{"count", 2}, {"name", "van"}, {"gift", true}});
    EXPECT_THAT(
        Lines("attribution"),
        testing::ElementsAre(R"(ad_revenue {"monetization_network":"house","mediation_network":"local_mediation",)"
                             R"("currency":"USD","revenue":0.0,"ad_unit":"unit","ad_type":"rewarded",)"
                             R"("placement":"test"})",
                             R"(bought {"count":"2","name":"van","gift":"true"})"));
    // The default config doesn't ask for conversion data, so nothing about it may have been logged
    // up to here.
    EXPECT_THAT(_infos, testing::Not(testing::Contains(testing::HasSubstr("conversion_data"))));

    StartWith(R"({ "$type": "ProductAnalyticsConfig" })",
              R"({ "$type": "AttributionConfig", "GetConversionData": true })");
    EXPECT_THAT(_infos, testing::Contains(R"(Attribution conversion_data: {"install":"organic"})"));
}

TEST_F(AnalyticsTest, TheDebugLineDescribesAnEvent) {
    // Called on the class with a list of adapter types; the line names them without their
    // namespace.
    AnalyticsManager::Log("level_start", {{"level_number", 1}}, {&typeid(ProductAnalyticsAdapter)});
    EXPECT_EQ(_infos.back(),
              "Report event \"level_start\"\nwith parameters (1):\n{\n  \"level_number\": 1\n}\nto:\n"
              "[\n  \"ProductAnalyticsAdapter\"\n]");
}

}  // namespace
}  // namespace cr
