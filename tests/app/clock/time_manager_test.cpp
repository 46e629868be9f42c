#include "support/saving_test.h"

namespace cr {
namespace {

class TimeManagerTest : public SavingTest {
protected:
    static ITimeManager& Clock() { return Service<ITimeManager>(); }
    double Drift() const { return (Clock().CurrentDateTime() - _host.WallClock).TotalSeconds(); }
};

TEST_F(TimeManagerTest, ItKeepsPaceThroughPlaySlowFramesAndAPause) {
    Wait(30);
    _engine->Step(2.5);
    _engine->SetPaused(true);
    _host.Advance(Duration::FromHours(2));
    _engine->SetPaused(false);
    EXPECT_NEAR(Drift(), 0, 0.05);
    EXPECT_NEAR(Clock().TimeInLastPause(), 7200, 0.05);
    EXPECT_EQ(Clock().SecondsOffline(), 0);
}

TEST_F(TimeManagerTest, SettingTheDeviceClockGainsNothingBetweenRuns) {
    _engine->Quit();
    _host.Advance(Duration::FromHours(1));
    _host.WallClock += Duration::FromHours(5);
    Start();
    EXPECT_NEAR(Clock().SecondsOffline(), 3600, 0.1);
}

TEST_F(TimeManagerTest, ARebootIsNoticedEvenWhenTheUptimeHasPassedTheAnchor) {
    _engine->Quit();
    _host.Advance(Duration::FromHours(6));
    _host.Reboot();
    _host.Advance(Duration::FromHours(2));
    Start();
    EXPECT_NEAR(Drift(), 0, 0.1);
}

}  // namespace
}  // namespace cr
