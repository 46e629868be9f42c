#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/disposable_action.h"

namespace cr {

class WeeklyQuestsEventConfig;

// The weekly event: a run of days, each adding its quests as it begins, with a reward for finishing each day.
class IReadOnlyWeeklyQuestsManager {
public:
    virtual ~IReadOnlyWeeklyQuestsManager() = default;

    // When a new event starts.
    virtual const DisposableAction<>& ChangeDayAction() const = 0;
    // Since the event started, and until it ends; negative once it is over and until the next starts.
    virtual Duration CurrentTime() const = 0;
    virtual Duration TimeLeft() const = 0;
    // Day 1 begins 12 hours after the start, day 2 a day later. May lie outside the event's days.
    virtual int CurrentDay() const = 0;
    // The event running, or null before the first starts.
    virtual const WeeklyQuestsEventConfig* CurrentEvent() const = 0;
    // The category of the day's quests; empty for a day outside the event.
    virtual std::string DayCategory(int day) const = 0;
    virtual bool CanTakeRewardForFinishDay(int day) const = 0;
};

class IWeeklyQuestsManager : public IReadOnlyWeeklyQuestsManager {
public:
    // Grants the day's reward once, and saves at once; refuses a day outside the event.
    virtual bool TryTakeRewardForFinishDay(int day) = 0;
    // At every start of gameplay: once the condition holds, registers the event's quests again from their records,
    // or starts a new event.
    virtual void Activate() = 0;
};

}  // namespace cr
