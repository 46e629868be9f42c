#pragma once

#include "engine/scene/component.h"
#include "framework/updates/updatable.h"

namespace cr {

enum class TimerStatus { None, InProgress, Stopped };

// A countdown in game time or real time. One that is placed in a scene starts itself.
class Timer : public Component, public IUpdatable {
    REFLECTED(Timer, Component)

public:
    DisposableAction<Timer&> Started;
    DisposableAction<Timer&> Done;
    DisposableAction<Timer&> Stopped;

    void Start();
    void Stop();

    TimerStatus Status() const { return _status; }
    float Progress() const { return _duration > 0 ? 1 - _timeLeft / _duration : 1; }
    float TimeLeft() const { return _timeLeft; }

    // Seconds on the timer's clock. Moving one end changes the duration.
    float Duration() const { return _duration; }
    double StartTime() const { return _startTime; }
    double EndTime() const { return _startTime + _duration; }
    void SetDuration(float duration);

private:
    void OnFirstFrame() override { Start(); }
    void OnUpdate() override;
    double Now() const;

    float _duration = 1;
    bool _realtime = false;
    TimerStatus _status = TimerStatus::None;
    double _startTime = -1;
    float _timeLeft = 0;
};

}  // namespace cr
