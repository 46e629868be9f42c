#pragma once

#include "engine/core/date_time.h"
#include "engine/core/handle.h"

namespace cr {

struct DailyGiftsData;
class Transform;

class IReadOnlyDailyGiftsManager {
public:
    virtual ~IReadOnlyDailyGiftsManager() = default;

    // Until the midnight that ends the day last reached; zero while the calendar is closed.
    virtual Duration TimeLeft() const = 0;
    virtual const DailyGiftsData& CurrentDailyGiftsData() const = 0;
    // Today's gift waits. Never while the calendar is closed.
    virtual bool HaveReward() const = 0;
    virtual bool IsFinishedGeneralDays() const = 0;
    virtual int CurrentDay() const = 0;
    virtual int TakeRewardCount() const = 0;
    virtual int MaxDayCount() const = 0;
    virtual bool IsActive() const = 0;
};

// The login calendar: a day further on each date the game runs, and that day's gift to take.
class IDailyGiftsManager : public IReadOnlyDailyGiftsManager {
public:
    // Takes today's gift when it waits; its icons fly from `startPos`.
    virtual void TryTakeReward(Handle<Transform> startPos) = 0;
    virtual void CheatLastDay() = 0;
    virtual void CheatNextDay() = 0;
    virtual void CheatClearData() = 0;
    // Moves the calendar on and queues its window when a gift waits.
    virtual void TryShowPopup() = 0;
};

}  // namespace cr
