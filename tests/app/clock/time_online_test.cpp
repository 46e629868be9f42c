/*
 * Starts the game against a local server that plays two time services, and checks which answer
 * sets the clock. The second always gives 18:00, so an hour of 18 means that the first was given
 * up.
 */
#include "app/clock/time_online.h"

#include <atomic>
#include <utility>

#include "support/loopback_server.h"
#include "support/saving_test.h"

namespace cr {

using TimeOnlineTest = SavingTest;

TEST_F(TimeOnlineTest, TheFirstGoodAnswerSettlesTheTime) {
    struct Case {
        int Status;
        const char* Body;
        int Requests;
        size_t Errors;
        int Hour;
    };
    _host.AllowsRequests = true;
    int settledHour = 12;  // each start counts its absence from the time the one before it settled
    for (const Case& first :
         {Case{200, R"({"utc_datetime": "2030-01-07T15:00:00.25+01:00"})", 1, 0, 14}, Case{503, "", 3, 0, 18},
          Case{200, R"({"error": "closed"})", 1, 1, 18}, Case{200, R"({"utc_datetime": "noon"})", 1, 1, 18}}) {
        SCOPED_TRACE(first.Body);
        // Atomic because the server answers on another thread, and declared first to outlive it.
        std::atomic<int> requests = 0;
        const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
            const bool isFirst = request.path == "/api/timezone/Etc/UTC";
            requests += isFirst;
            response.status = isFirst ? first.Status : 200;
            response.set_content(isFirst ? first.Body : R"({"currentDateTime": "2030-01-07T18:00Z"})", "text/plain");
        });
        _host.Reboot();
        Start(server.Address);

        const ITimeManager& clock = Service<ITimeManager>();
        EXPECT_TRUE(clock.IsTimeOnline());
        EXPECT_EQ(clock.CurrentDateTime().Hour(), first.Hour);
        // The hours settle at 14, 18, 18 and 18, so the absences are 7200, 14400, 0 and 0 s.
        EXPECT_NEAR(clock.SecondsOffline(), (first.Hour - std::exchange(settledHour, first.Hour)) * 3600, 1);
        EXPECT_EQ(requests, first.Requests);
        EXPECT_EQ(TakeErrors().size(), first.Errors);
    }
}

}  // namespace cr
