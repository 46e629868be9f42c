/*
 * Counts down from Start by comparing the clock with the end time in each update, and raises Done
 * once the time is used up.
 */
#include "framework/updates/timer.h"

#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(Timer) {
    FIELD(_duration);
    FIELD(_realtime);
}

void Timer::Start() {
    _startTime = Now();
    _timeLeft = _duration;
    EnableUpdates();
    _status = TimerStatus::InProgress;
    Started.Invoke(*this);
}

void Timer::Stop() {
    DisableUpdates();
    _status = TimerStatus::Stopped;
    Stopped.Invoke(*this);
}

void Timer::SetDuration(float duration) {
    Require(duration >= 0, "A timer's duration cannot be negative");
    _duration = duration;
    OnUpdate();
}

void Timer::OnUpdate() {
    if (_startTime < 0) {
        return;
    }
    // With a duration of 10 and 4 seconds gone, 6 are left and Progress is 0.4; SetDuration(3)
    // then clamps -1 to 0, and Done follows at once.
    _timeLeft = Clamp(static_cast<float>(EndTime() - Now()), 0, _duration);
    if (Progress() >= 1) {
        Done.Invoke(*this);
        _status = TimerStatus::Stopped;
        DisableUpdates();
    }
}

double Timer::Now() const {
    return _realtime ? Time().UnscaledNow : Time().Now;
}

}  // namespace cr
