#pragma once

#include "engine/core/date_time.h"
#include "engine/core/disposable_action.h"

namespace cr {

class BaseGetDateTime;

// The game's one clock, in universal time. Every timer reads it in place of the device's clock.
class ITimeManager {
public:
    virtual ~ITimeManager() = default;

    // The trusted time plus the debug shift, and without it.
    virtual DateTime CurrentDateTime() const = 0;
    virtual DateTime UnshiftedDateTime() const = 0;
    // The latest trusted time that the game has seen, shifted as the current time is: the current time, or a later
    // one seen before the clock was set back. Whatever is given once a day goes by it, so that setting the clock back
    // cannot give a day's grant twice.
    virtual DateTime LatestDateTime() const = 0;
    virtual Duration TimeToMidnight() const = 0;
    virtual float SecondsFromFirstStart() const = 0;

    // Time away: between the last run and this one, and during the last pause.
    virtual DateTime LastQuitDateTime() const = 0;
    virtual double SecondsOffline() const = 0;
    virtual double TimeInLastPause() const = 0;

    // Whether the time has settled, whether an online source gave it, and the source that did.
    virtual bool IsTimeValidate() const = 0;
    virtual bool IsTimeOnline() const = 0;
    virtual const BaseGetDateTime& DateTimeType() const = 0;

    // For the cheat panel. After Reset, the next frame raises a new day.
    virtual Duration Shift() const = 0;
    virtual void SetShift(Duration shift) = 0;
    virtual void Reset() = 0;

    // True at a pause, false at the resume.
    DisposableAction<bool> OnPauseEvent;
    DisposableAction<> OnExitEvent;
    // That field of the clock's face has changed; a jump of exactly a minute raises no second tick.
    DisposableAction<> SecondTickAction;
    DisposableAction<> MinuteTickAction;
    DisposableAction<> HourTickAction;
    DisposableAction<> DayTickAction;
    // Once for each date on which the game runs.
    DisposableAction<> NewDayAction;
};

}  // namespace cr
