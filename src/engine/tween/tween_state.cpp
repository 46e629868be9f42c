/*
 * Plays tweens and sequences. Each frame TweenSystem advances the states that are not parts or
 * paused, and Advance adds the time to what has elapsed and seeks there. Seek takes off the delay
 * and makes the callbacks, SeekRuns picks the run, and Show turns the time into eased progress for
 * the step or for the parts, which are sought in the same way. Callbacks may rewind or end the
 * tween, so _rewinds and IsFinished are checked after them.
 */
#include "engine/tween/tween_state.h"

#include <utility>

#include "engine/core/guarded.h"

namespace cr {
namespace {

// Sums of steps fall a hair short of round numbers, which must not cost a frame.
constexpr double TimeTolerance = 1e-5;

void CallIfSet(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

TweenState::TweenState(TweenOwner target, double runLength) : _runLength(runLength > 0 ? runLength : 0) {
    _owner = target.Get();
    _ownerId = target.Id();
}

double TweenState::Length() const {
    return Runs < 0 ? INFINITY : Delay + _runLength * Runs;
}

void TweenState::Append(std::shared_ptr<TweenState> part) {
    // Noted before the insertion lengthens the run, so that a later Join starts beside this part.
    // Parts of 1 and 2 seconds start at 0 and 1, and a Join then also starts at 1.
    _lastAppendedAt = _runLength;
    Join(std::move(part));
}

void TweenState::Insert(double at, std::shared_ptr<TweenState> part) {
    if (!part) {
        return;
    }
    Require(!part->_isPart && part.get() != this, "A tween can be in only one sequence");
    if (IsFinished()) {
        part->Stop();
        return;
    }
    part->_isPart = true;
    _runLength = std::max(_runLength, at + part->Length());
    _parts.insert(std::ranges::upper_bound(_parts, at, {}, &Part::At), {at, std::move(part)});
}

void TweenState::Advance(double seconds) {
    const auto self = shared_from_this();
    const int rewinds = _rewinds;
    try {
        _elapsed += seconds;
        Seek(_elapsed);
        // A callback may have rewound the tween; one of zero length would otherwise end at once,
        // as its 0 elapsed seconds already reach its end.
        if (rewinds == _rewinds && _elapsed >= Length() - TimeTolerance) {
            IsPaused = true;
            if (!IsReusable) {
                Finish();
            }
        }
    } catch (const std::exception&) {
        OnStopped();
        if (IsFinished()) {
            throw;
        }
        Fail(std::current_exception());
    }
}

void TweenState::Rewind() {
    ++_rewinds;
    _elapsed = 0;
    IsPaused = true;
    Seek(NotStarted);
}

void TweenState::Release() {
    Begin = nullptr;
    _step = nullptr;
    Started = Updated = Completed = nullptr;
    for (const Part& part : std::exchange(_parts, {})) {
        part.State->Release();
    }
}

void TweenState::OnStopped() {
    for (const Part& part : _parts) {
        part.State->Stop();
    }
}

void TweenState::Finish() {
    // Seek leaves parts unfinished at their end, since the sequence may still loop or be rewound;
    // they succeed with it here.
    for (size_t i = 0; i < _parts.size(); ++i) {
        _parts[i].State->Finish();
    }
    Succeed();
}

void TweenState::Seek(double time) {
    const bool isAtEnd = time >= Length() - TimeTolerance;
    const double position = time < Delay - TimeTolerance ? NotStarted
                            : isAtEnd                    ? Length() - Delay
                                                         : std::max(time - Delay, 0.0);
    // A part that is over keeps getting the same capped position, and returning here keeps its
    // Completed from being called again.
    if (IsFinished() || position == _position) {
        return;
    }
    const double previous = std::exchange(_position, position);
    if (position == NotStarted) {
        Unplay();
        return;
    }

    const int rewinds = _rewinds;
    const auto goesOn = [&] { return !IsFinished() && rewinds == _rewinds; };
    if (previous == NotStarted) {
        CallIfSet(Started);
    }
    if (goesOn()) {
        SeekRuns(position);
    }
    if (goesOn()) {
        CallIfSet(Updated);
    }
    if (goesOn() && isAtEnd) {
        // Paused before the callback, so that a Restart in it is not undone.
        IsPaused = !_isPart;
        CallIfSet(Completed);
    }
}

void TweenState::SeekRuns(double time) {
    const int lastRun = Runs < 0 ? INT32_MAX : Runs - 1;
    // At time 3 of three 1-second runs the quotient is 3, and the cap keeps it at run 2.
    const int run = _runLength > 0 ? std::min(FloorToInt(time / _runLength), lastRun) : std::max(Runs - 1, 0);
    if (run != _run && !_parts.empty()) {
        // A sequence plays out the run that it leaves, so that its last callbacks are not skipped.
        const int rewinds = _rewinds;
        Show(_run, run > _run ? _runLength : 0);
        if (IsFinished() || rewinds != _rewinds) {
            return;
        }
        // Undoes the parts, so that they begin the next run from their first start values and call
        // back again.
        if (Loop == LoopType::Restart) {
            SeekParts(NotStarted);
        } else if (Loop == LoopType::Incremental) {
            Forget();
        }
    }
    _run = run;
    const bool isOver = time >= Length() - Delay;
    // For run 0 nothing is subtracted, because 0 times an infinite run length is not a number.
    Show(run, isOver ? _runLength : run == 0 ? time : time - run * _runLength);
}

void TweenState::Show(int run, double runTime) {
    const bool isBackwards = Loop == LoopType::Yoyo && run % 2 == 1;
    const double fraction = _runLength > 0 ? runTime / _runLength : 1;
    const float progress = Evaluate(Curve, static_cast<float>(isBackwards ? 1 - fraction : fraction));
    if (Begin) {
        if (!_step) {
            _step = Begin(IsRelative);
        }
        // Run 2 at progress 0.5 shows 2.5, so a tween from 0 to 10 with three runs ends at 30.
        _step(Loop == LoopType::Incremental ? static_cast<float>(run) + progress : progress);
    } else if (std::isinf(_runLength)) {
        SeekParts(runTime);
    } else {
        // An ease such as InBack dips below 0, which the parts would take as not started.
        SeekParts(std::max(progress, 0.0f) * _runLength);
    }
}

void TweenState::SeekParts(double runTime) {
    // Going back, later parts are undone first, so that the earliest start value is the one that stays.
    const bool isBackwards = runTime < std::exchange(_partsPosition, runTime);
    const int rewinds = _rewinds;
    const size_t count = _parts.size();
    for (size_t i = 0; i < count && rewinds == _rewinds && !IsFinished(); ++i) {
        // A copy, because a callback may change _parts while this one plays.
        const Part part = _parts[isBackwards ? count - 1 - i : i];
        part.State->Seek(runTime - part.At);
    }
}

void TweenState::Unplay() {
    ++_rewinds;
    _run = 0;
    SeekParts(NotStarted);
    // The step is kept, so a replay starts from the same value without reading it again.
    if (_step) {
        _step(0);
    }
}

// Makes the parts take their start values afresh.
void TweenState::Forget() {
    // Written directly rather than through Seek, so that no setter runs and the values stay where
    // the last run left them.
    _partsPosition = NotStarted;
    for (const Part& part : _parts) {
        part.State->_position = NotStarted;
        part.State->_run = 0;
        part.State->_step = nullptr;
        part.State->Forget();
    }
}

TweenSystem::~TweenSystem() {
    for (const auto& state : std::exchange(_tweens, {})) {
        state->Stop();
        state->Release();
    }
}

std::shared_ptr<TweenState> TweenSystem::Start(TweenOwner target, double runLength) {
    auto state = std::make_shared<TweenState>(target, runLength);
    // Kills the tween at once if the target has already gone; the sweep in OnPhase then drops it.
    Tween(state).OwnedBy(target);
    return _tweens.emplace_back(std::move(state));
}

void TweenSystem::Kill(ObjectId target) {
    for (const auto& state : _tweens) {
        if (!state->IsPart() && state->Target() == target) {
            state->Stop();
        }
    }
}

void TweenSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) {
        return;
    }
    // Tweens that callbacks start have their first frame next time.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& state = *_tweens[i];
        if (!state.IsPart() && !state.IsPaused && !state.IsFinished()) {
            Guarded(nullptr, [&] { state.Advance(state.IsUnscaled ? Time().UnscaledDelta : Time().Delta); });
        }
    }
    for (auto& state : std::exchange(_tweens, {})) {
        // The sequence holds its parts, so the list can let them go.
        if (state->IsPart()) {
            continue;
        }
        if (state->IsFinished()) {
            state->Release();
        } else {
            _tweens.push_back(std::move(state));
        }
    }
}

}  // namespace cr
