/*
 * Walks the daily gift calendar through days, restarts and clock changes, and checks which gift
 * waits, how many were taken and what the window shows. TryShowPopup is the step that matters: it
 * moves the calendar on to the current date, switches to the repeating calendar when the first is
 * over, and queues the window if a gift waits. TryTakeReward then pays the day's gift at most
 * once. The fixtures differ in their content: the shop's own calendars, a first calendar of ten
 * days, and one whose opening rule does not hold.
 */
#include "meta/gifts/daily_gifts_manager.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "meta/shop/shop_test.h"
#include "windows/gifts/daily_gifts_window.h"

namespace cr {
namespace {

// Adds the two steps that the tests repeat, reaching a new day and taking its gift. They are kept
// apart so that a test can leave a day's gift untaken.
class DailyGiftsManagerTest : public ShopTest {
protected:
    using ShopTest::ShopTest;
    // A gameplay start on the next day.
    void StartNextDay() {
        // The clock has to move before the check, since a second check on the same date leaves the
        // calendar where it is.
        NextDayAt(12);
        Gifts().TryShowPopup();
        Play(2);
    }
    void Take() { Gifts().TryTakeReward({}); }
};

TEST_F(DailyGiftsManagerTest, TwoChecksOnADayMoveOnOnceAndTheNextCalendarStartsTheDayTheLastGiftIsTaken) {
    Gifts().TryShowPopup();
    Gifts().TryShowPopup();
    EXPECT_EQ(Gifts().CurrentDay(), 0);
    EXPECT_TRUE(Gifts().HaveReward());
    Take();
    Take();
    EXPECT_EQ(Gifts().TakeRewardCount(), 1);
    EXPECT_EQ(Balance("test_coin"), 1);
    // Day 0 was taken above, so six more starts complete the seven days.
    for (int day = 1; day < 7; ++day) {
        StartNextDay();
        Take();
    }
    EXPECT_EQ(Gifts().TakeRewardCount(), 7);
    // No day passes before this check: the last gift is taken already, so the switch to the
    // three-day repeating calendar happens on the same date.
    Gifts().TryShowPopup();
    EXPECT_TRUE(Gifts().IsFinishedGeneralDays());
    EXPECT_EQ(Gifts().MaxDayCount(), 3);
    EXPECT_EQ(Gifts().CurrentDay(), 0);
    EXPECT_TRUE(Gifts().HaveReward()) << "the repeating week's first gift waits the same day";
}

// A gift left untaken would carry the calendar past its last day at every start; it ends the calendar instead.
TEST_F(DailyGiftsManagerTest, AnUntakenGiftEndsTheCalendarWhenTheNextDayWouldPassItsLast) {
    Gifts().TryShowPopup();
    Take();
    for (int day = 1; day < 7; ++day) {
        StartNextDay();
        // The gift of day 3 is skipped for good. Later days still pay one gift each, which makes
        // six taken out of seven.
        if (day != 3) {
            Take();
        }
    }
    EXPECT_EQ(Gifts().TakeRewardCount(), 6);
    // The days run from 0 to 6, so this start would reach day 7. The first calendar ends instead,
    // and the count of taken gifts starts again from 0.
    StartNextDay();
    EXPECT_TRUE(Gifts().IsFinishedGeneralDays());
    EXPECT_EQ(Gifts().CurrentDay(), 0);
    EXPECT_EQ(Gifts().TakeRewardCount(), 0);
    // Nothing is taken in these four starts, one more than the repeating calendar has days, so the
    // day would leave its range if it merely kept counting.
    for (int day = 1; day < 5; ++day) {
        RestartGameplay();
        StartNextDay();
        EXPECT_GE(Gifts().CurrentDay(), 0);
        EXPECT_LT(Gifts().CurrentDay(), Gifts().MaxDayCount());
    }
}

// The player sets the device's clock back and forth over midnight, restarting each time: each date gives one gift,
// and a clock put a day back gives none before the latest time seen.
TEST_F(DailyGiftsManagerTest, AClockSetBackAcrossRestartsGivesNoDayTwice) {
    // Plays one start of the game at the given time and tries to take a gift. It returns the total
    // taken so far, so an unchanged number means that this start gave nothing.
    const auto startAt = [this](DateTime time) {
        _host.Reboot();
        // Set before the restart, so that the game already starts at the new time.
        _host.WallClock = time;
        RestartGameplay();
        Gifts().TryShowPopup();
        Take();
        return Gifts().TakeRewardCount();
    };
    const DateTime evening{2030, 1, 7, 23, 50, 0, DateTimeKind::Utc};
    EXPECT_EQ(startAt(evening), 1);
    // Ten past midnight on the 8th, a new date. The next two starts are at 23:55 on the 7th and
    // 00:15 on the 8th, both dates already used, and the last is at 00:50 on the 9th.
    EXPECT_EQ(startAt(evening + Duration::FromMinutes(20)), 2);
    EXPECT_EQ(startAt(evening + Duration::FromMinutes(5)), 2) << "back before midnight";
    EXPECT_EQ(startAt(evening + Duration::FromMinutes(25)), 2) << "and over it again";
    EXPECT_EQ(startAt(evening + Duration::FromHours(25)), 3) << "the next date";
    EXPECT_EQ(Balance("test_coin"), 1 + 2 + 3) << "the first three days' gifts";
}

// Only today's cell takes the gift, and closing the window takes it when it still waits.
TEST_F(DailyGiftsManagerTest, TheWindowTakesTodaysGiftOnceByItsCellOrOnClosing) {
    Gifts().TryShowPopup();
    // The popup is only queued by the call above, so the window needs time to open before it can
    // be found.
    PlaySeconds(1.5);
    auto* window = Service<IWindowManager>().TryGetWindow<DailyGiftsWindow>();
    ASSERT_NE(window, nullptr);
    (void)Service<IWindowManager>().Close(DailyGiftsWindow::StaticType());
    PlaySeconds(1);
    EXPECT_EQ(Gifts().TakeRewardCount(), 1);
    EXPECT_FALSE(Gifts().HaveReward());
    Gifts().TryShowPopup();
    PlaySeconds(1);
    EXPECT_EQ(Service<IWindowManager>().TryGetWindow<DailyGiftsWindow>(), nullptr) << "nothing waits today";
}

// A taken day turns grey and faint under its check, which keeps its colours; the day whose gift waits does not.
TEST_F(DailyGiftsManagerTest, TakenDaysTurnGreyButTheirCheck) {
    Gifts().TryShowPopup();
    Take();
    StartNextDay();
    PlaySeconds(1.5);
    auto* window = Service<IWindowManager>().TryGetWindow<DailyGiftsWindow>();
    ASSERT_NE(window, nullptr);
    const auto cells = window->GetObject().GetComponentsInChildren<DailyGiftsItemView>();
    ASSERT_GE(cells.size(), 2u);
    // A cell counts as grey only when its picture has a material set and both the picture and the
    // day's text are partly transparent. For the check mark the material alone is tested.
    const auto isGrey = [](const DailyGiftsItemView& cell) {
        return cell.GetComponent<Image>()->GetMaterial() != nullptr && cell.GetComponent<Image>()->GetColor().a < 1 &&
               cell.GetObject().Find("head/dayText")->GetComponent<Label>()->GetColor().a < 1;
    };
    const auto checkIsGrey = [](const DailyGiftsItemView& cell) {
        return cell.GetObject().Find("complete")->GetComponent<Image>()->GetMaterial() != nullptr;
    };
    EXPECT_TRUE(isGrey(*cells[0]));
    EXPECT_FALSE(checkIsGrey(*cells[0]));
    EXPECT_FALSE(isGrey(*cells[1]));
    // Goes through the cell's button rather than Take, so the click's path to the manager is
    // tested as well.
    cells[1]->GetComponent<Button>()->Clicked.Invoke();
    Play(1);
    EXPECT_TRUE(isGrey(*cells[1]));
    EXPECT_EQ(Gifts().TakeRewardCount(), 2);
}

// A first calendar need not run in whole weeks.
class TenDayGiftsTest : public DailyGiftsManagerTest {
protected:
    // Nine empty days and a tenth that pays 10 coins: a balance of 10 at the end shows that the
    // calendar really reached its last day. Ten is not a multiple of seven, and the single
    // repeating day gives a MaxDayCount to tell the two calendars apart.
    TenDayGiftsTest()
        : DailyGiftsManagerTest({{"configs/gifts/daily_gifts.jsonc", R"({ "$assets": { "daily_gifts": {
            "$type": "DailyGiftsConfig", "Base": { "Days": [ {}, {}, {}, {}, {}, {}, {}, {}, {},
              { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 10 } ] } ] },
            "Extra": { "Days": [ {} ] } } } })"}}) {}
};

TEST_F(TenDayGiftsTest, AFirstCalendarOfTenDaysRunsAllTenThenTheRepeatingOne) {
    Gifts().TryShowPopup();
    EXPECT_EQ(Gifts().MaxDayCount(), 10);
    Take();
    for (int day = 1; day < 10; ++day) {
        StartNextDay();
        Take();
    }
    EXPECT_EQ(Balance("test_coin"), 10);
    Gifts().TryShowPopup();
    EXPECT_TRUE(Gifts().IsFinishedGeneralDays());
    EXPECT_EQ(Gifts().MaxDayCount(), 1);
}

class ClosedDailyGiftsTest : public ShopTest {
protected:
    // The rule asks for location index 5, which the game is not at when these tests start, so the
    // calendar stays closed unless the save says otherwise.
    ClosedDailyGiftsTest()
        : ShopTest({{"configs/gifts/daily_gifts.jsonc", R"({ "$assets": { "daily_gifts": { "$type": "DailyGiftsConfig",
            "ActivateCondition": { "$type": "LocationIndexCondition", "TargetComparisonResult": "Equals", "TargetIndex": 5 },
            "Base": { "Days": [ {}, {}, {}, {}, {}, {}, {} ] }, "Extra": { "Days": [ {} ] } } } })"}}) {}
};

// Both calls must do nothing on a closed calendar, and the time left reads as zero.
TEST_F(ClosedDailyGiftsTest, ACalendarThatHasNotOpenedHasNoGiftAndQueuesNothing) {
    Gifts().TryShowPopup();
    Gifts().TryTakeReward({});
    PlaySeconds(1);
    EXPECT_FALSE(Gifts().IsActive());
    EXPECT_FALSE(Gifts().HaveReward());
    EXPECT_EQ(Gifts().TimeLeft(), Duration::Zero());
    EXPECT_EQ(Service<IWindowManager>().TryGetWindow<DailyGiftsWindow>(), nullptr);
}

// Once opened, the calendar stays open where its rule fails, as in a later location.
TEST_F(ClosedDailyGiftsTest, ACalendarThatHasOpenedOnceStaysOpen) {
    // Get is called for its effect and its result dropped: it leaves a saved record of the gifts,
    // and having one is what marks the calendar as opened. The restart then makes the manager load
    // it, while the location rule still fails.
    Service<IProgressManager>().Get<DailyGiftsManager::PersistentData>(DailyGiftsManager::SaveKey);
    RestartGameplay();
    Gifts().TryShowPopup();
    EXPECT_TRUE(Gifts().IsActive());
    EXPECT_TRUE(Gifts().HaveReward());
}

}  // namespace
}  // namespace cr
