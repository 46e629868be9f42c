#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/tween/tween.h"

namespace cr {

// The state behind a Tween: a delay, then one or more runs. A run shows a value's progress, or plays the parts of
// a sequence.
class TweenState final : public Work {
public:
    TweenState(TweenOwner target, double runLength);

    Ease Curve = DefaultEase;
    double Delay = 0;
    int Runs = 1;
    LoopType Loop = LoopType::Restart;
    bool IsRelative = false;
    bool IsUnscaled = false;
    bool IsReusable = false;
    bool IsPaused = false;
    std::function<TweenStep(bool)> Begin;
    std::function<void()> Started;
    std::function<void()> Updated;
    std::function<void()> Completed;

    ObjectId Target() const { return _ownerId; }
    double Length() const;
    bool IsPart() const { return _isPart; }

    // Building a sequence.
    void Append(std::shared_ptr<TweenState> part);
    void Join(std::shared_ptr<TweenState> part) { Insert(_lastAppendedAt, std::move(part)); }
    void Insert(double at, std::shared_ptr<TweenState> part);

    // Playing. A failure in a setter or a callback ends the tween.
    void Advance(double seconds);
    void Rewind();
    // Drops the callbacks of an ended tween, which may hold handles to it.
    void Release();

private:
    struct Part {
        double At = 0;
        std::shared_ptr<TweenState> State;
    };

    static constexpr double NotStarted = -1;

    void OnStopped() override;
    void Finish();

    void Seek(double time);
    void SeekRuns(double time);
    void Show(int run, double runTime);
    void SeekParts(double runTime);
    void Unplay();
    void Forget();

    double _runLength;
    double _elapsed = 0;
    double _position = NotStarted;  // counted from the end of the delay
    int _run = 0;
    int _rewinds = 0;  // tells a seek that one of its callbacks has rewound the tween
    bool _isPart = false;
    TweenStep _step;

    std::vector<Part> _parts;  // by starting time
    double _lastAppendedAt = 0;
    double _partsPosition = NotStarted;
};

// Advances every tween once a frame, in order of creation.
class TweenSystem final : public EngineSystem {
public:
    ~TweenSystem() override;

    std::shared_ptr<TweenState> Start(TweenOwner target, double runLength);
    void Kill(ObjectId target);
    void OnPhase(FramePhase phase) override;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace cr
