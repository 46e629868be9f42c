/*
 * Checks that the game's clock agrees with real time whatever happens to the device: pauses,
 * kills, reboots and a wall clock set by hand. Advance lets real time pass, while writing to
 * WallClock alone plays a user who changes the clock, and Reboot takes away the uptime that would
 * expose it. Quit before Start is an orderly end, and Start alone is a kill.
 */
#include "support/saving_test.h"

namespace cr {
namespace {

class TimeManagerTest : public SavingTest {
protected:
    static ITimeManager& Clock() { return Service<ITimeManager>(); }
    // Seconds that the game's clock is ahead of the host's, negative when behind.
    double Drift() const { return (Clock().CurrentDateTime() - _host.WallClock).TotalSeconds(); }
};

TEST_F(TimeManagerTest, ItKeepsPaceThroughPlaySlowFramesAndAPause) {
    Wait(30);
    _engine->Step(2.5);
    _engine->SetPaused(true);
    _host.Advance(Duration::FromHours(2));
    _engine->SetPaused(false);
    EXPECT_NEAR(Drift(), 0, 0.05);
    // The two hours count as a pause, 7200 s, and not as time offline.
    EXPECT_NEAR(Clock().TimeInLastPause(), 7200, 0.05);
    EXPECT_EQ(Clock().SecondsOffline(), 0);
}

TEST_F(TimeManagerTest, SettingTheDeviceClockGainsNothingBetweenRuns) {
    _engine->Quit();
    _host.Advance(Duration::FromHours(1));
    // Only the wall clock jumps, so the absence is the one real hour, 3600 s, and not six.
    _host.WallClock += Duration::FromHours(5);
    Start();
    EXPECT_NEAR(Clock().SecondsOffline(), 3600, 0.1);
}

TEST_F(TimeManagerTest, TheUptimeOutweighsADeviceClockYearsAhead) {
    _engine->Quit();
    _host.Advance(Duration::FromMinutes(10));
    const DateTime real = _host.WallClock;
    _host.WallClock += Duration::FromDays(3652);
    Start();
    EXPECT_NEAR(Clock().SecondsOffline(), 600, 0.1);
    EXPECT_NEAR((Clock().CurrentDateTime() - real).TotalSeconds(), 0, 0.1);
}

// After a reboot only the device's clock is left: one ten years ahead saves its midnight, and then it is put right.
TEST_F(TimeManagerTest, AMidnightSavedByAClockThatRanAheadComesBackToTonight) {
    const DateTime real = _host.WallClock;
    _engine->Quit();
    _host.Reboot();
    _host.WallClock += Duration::FromDays(3652);
    Start();
    _engine->Quit();
    _host.Reboot();
    _host.WallClock = real;
    Start();
    int days = 0;
    Clock().NewDayAction.AddListener(&Clock(), [&] { ++days; });
    // The saved time lies ten years ahead, and the absence comes out as zero, not negative.
    EXPECT_EQ(Clock().SecondsOffline(), 0);
    EXPECT_NEAR(Clock().TimeToMidnight().TotalHours(), 12, 0.01);
    // It is noon, so twelve hours reach midnight exactly, and one day is raised despite the date
    // saved earlier.
    Clock().SetShift(Duration::FromHours(12));
    EXPECT_EQ(days, 1);
}

// A clock put back keeps the latest time seen for the daily grants, until it passes it; one put back by more than a
// month was set ahead by a fault, and that time is forgotten.
TEST_F(TimeManagerTest, AClockSetBackKeepsTheLatestTimeSeenUnlessItIsMonthsBehind) {
    const DateTime seen = Clock().CurrentDateTime();
    _engine->Quit();
    _host.Reboot();
    _host.WallClock -= Duration::FromHours(2);
    Start();
    EXPECT_NEAR((Clock().LatestDateTime() - seen).TotalSeconds(), 0, 0.1);
    EXPECT_NEAR((seen - Clock().CurrentDateTime()).TotalHours(), 2, 0.01);
    // Three hours take the clock from two behind the latest time to one past it, and from then on
    // the two go together.
    _engine->Step(3 * 3600.0);
    Wait(1.1);
    EXPECT_NEAR((Clock().LatestDateTime() - Clock().CurrentDateTime()).TotalSeconds(), 0, 1.1);

    _engine->Quit();
    _host.Reboot();
    _host.WallClock -= Duration::FromDays(40);
    Start();
    EXPECT_NEAR((Clock().LatestDateTime() - Clock().CurrentDateTime()).TotalSeconds(), 0, 0.1);
}

TEST_F(TimeManagerTest, AKilledGameCountsItsAbsenceFromItsLastSecondOnce) {
    Wait(600);
    Start();
    EXPECT_NEAR(Clock().SecondsOffline(), 0, 1.1);
    _host.Advance(Duration::FromHours(1));
    Start();
    EXPECT_NEAR(Clock().SecondsOffline(), 3600, 1.1);
    _host.Advance(Duration::FromMinutes(10));
    Start();
    // Had the earlier hour been counted again, this would be 4200.
    EXPECT_NEAR(Clock().SecondsOffline(), 600, 1.1);
}

TEST_F(TimeManagerTest, ARebootIsNoticedEvenWhenTheUptimeHasPassedTheAnchor) {
    _engine->Quit();
    _host.Advance(Duration::FromHours(6));
    _host.Reboot();
    // The uptime since the reboot covers two of the eight hours away, so counting by it alone
    // would leave the clock hours behind.
    _host.Advance(Duration::FromHours(2));
    Start();
    EXPECT_NEAR(Drift(), 0, 0.1);
}

TEST_F(TimeManagerTest, EachDateRaisesOneNewDayAndTicksFollowTheClockFace) {
    std::string heard;
    Clock().SecondTickAction.AddListener(&Clock(), [&] { heard += "second "; });
    Clock().MinuteTickAction.AddListener(&Clock(), [&] { heard += "minute "; });
    Clock().NewDayAction.AddListener(&Clock(), [&] { heard += "day "; });
    Clock().SetShift(Duration::FromMinutes(1));
    // Taking the text out clears it, so each check sees only what its own step raised.
    EXPECT_EQ(std::exchange(heard, {}), "minute ");
    // Three whole days leave the clock face as it was: no minute tick, and one new day instead of
    // three.
    Clock().SetShift(Clock().Shift() + Duration::FromDays(3));
    Step(5);
    EXPECT_EQ(std::exchange(heard, {}), "day ");
    Clock().Reset();
    Step(5);
    EXPECT_EQ(heard, "minute day ");
}

}  // namespace
}  // namespace cr
