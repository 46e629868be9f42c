#include "app/analytics/analytics_adapters.h"
#include "app/analytics/analytics_manager.h"
#include "engine/host/files.h"
#include "support/saving_test.h"

namespace cr {
namespace {

class AnalyticsTest : public SavingTest {
protected:
    AnalyticsManager& StartAnalytics() {
        Start();
        _engine->Services().Bind<ProductAnalyticsAdapter>().Initialize();
        auto& analytics = _engine->Services().Bind<AnalyticsManager>();
        analytics.Initialize();
        return analytics;
    }
    std::string Journal() { return ReadFile(_host.DataFolder() / "analytics.jsonl").value_or(""); }
};

TEST_F(AnalyticsTest, CountersSurviveARestartAndAFullJournalIsRotated) {
    StartAnalytics().ReportSpawnRewardObject("street");
    ReplaceFile(_host.DataFolder() / "analytics.jsonl", std::string(5 << 20, ' '));
    StartAnalytics().ReportSpawnRewardObject("street");
    EXPECT_THAT(Journal(),
                testing::StartsWith(
                    R"({"event":"Case_Drop","parameters":{"Case_Type":"street","Case_Count":2,"global_game_time":)"));
}

}  // namespace
}  // namespace cr
