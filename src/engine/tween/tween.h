#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

// Tweens move a value over time. One starts by itself, ends with its target, and may be dropped, kept or awaited:
//
//     _pulse = TweenScale(_icon, 1.2f, 0.3f).SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
//     co_await TweenValue(this, 0.0f, 1.0f, 0.5f, [this](float fill) { SetFill(fill); });
//     TweenSequence(this).Append(TweenAlpha(_group, 1, 0.2f)).AppendInterval(2).OnComplete([this] { Close(); });
//
// transform_tweens.h and canvas_tweens.h have the ready-made ones.

namespace cr {

class TweenState;

// What the next run of a looping tween does: start over, go back, or go on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// The object that a tween ends with: `this`, a reference or a handle. With null it runs until the game ends.
using TweenOwner = Handle<const Object>;

// The handle to a tween. Every operation on an empty or ended one is harmless.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    // Setting up, before its first frame and before it is put into a sequence.
    Tween SetEase(Ease ease) const;
    // Waited once, before the first run; the start value is taken when it is over.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int runs, LoopType type = LoopType::Restart) const;
    // Makes the end value an offset from the start value.
    Tween SetRelative() const;
    // Makes it ignore the time scale. Inside a sequence, the sequence decides.
    Tween SetUnscaled(bool isUnscaled = true) const;
    // Makes it pause at its end, ready for Rewind and Restart. It then ends only when it is killed.
    Tween SetReusable() const;

    // Callbacks must not outlive what they capture: if that can go before the target, add OwnedBy or AddTo.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    // Not called for a tween that is killed.
    Tween OnComplete(std::function<void()> callback) const;
    // Kills it also when that object is destroyed, or when the group is disposed.
    Tween OwnedBy(TweenOwner owner) const;
    Tween AddTo(IGroupedDisposable& group) const;

    // Ends it where it stands.
    void Kill() const;
    // Jumps to the end, with the callbacks on the way. An endless tween is killed instead.
    void Complete() const;
    Tween Pause() const;
    Tween Play() const;
    // Puts back the start values and pauses, with the delay still to come.
    void Rewind() const;
    void Restart() const;

    // Active until it ends; playing while it is active and not paused.
    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds from start to end, with the delay and all runs.
    float Length() const;

    // The wait ends when the tween completes or is killed.
    Task<> AsTask() const;
    auto operator co_await() const { return AsTask().operator co_await(); }

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenSequence;

    std::shared_ptr<TweenState> _state;
};

// Tweens and calls on one time line, linear unless it is given an ease. It takes over the tweens that it is given:
// an endless one among them makes it endless, and one whose target has gone is skipped.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(TweenOwner owner);

    // After everything so far.
    TweenSequence Append(const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> callback) const;
    // Starting together with what was appended last.
    TweenSequence Join(const Tween& tween) const;
    // Starting that many seconds into the sequence.
    TweenSequence Insert(float at, const Tween& tween) const;
};

// Calls back after a time, unless the owner has gone by then.
Tween DelayedCall(TweenOwner owner, float seconds, std::function<void()> callback);
Tween DelayedCallUnscaled(TweenOwner owner, float seconds, std::function<void()> callback);

// Kills the tweens and sequences that were started on this object. Those inside other sequences play on.
void KillTweens(TweenOwner target);

// The general tween. At its start `begin` notes the start value and gives the function that shows each progress:
// 0 at the start, 1 at the end, and beyond for overshooting eases and incremental loops.
using TweenStep = std::function<void(float progress)>;
Tween StartTween(TweenOwner target, float seconds, std::function<TweenStep(bool isRelative)> begin);

// From whatever `get` gives at the start: numbers, vectors, colours and rotations (which take the shortest way).
template <class T, class Get, class Set>
Tween TweenTo(TweenOwner target, Get get, Set set, T to, float seconds) {
    static_assert(!std::is_integral_v<T>, "Tween a float or a double, and round it where it is shown");
    return StartTween(target, seconds, [=](bool isRelative) -> TweenStep {
        const T from = get();
        if constexpr (std::is_same_v<T, Quat>) {
            return [=, end = isRelative ? from * to : to](float t) { set(glm::normalize(glm::slerp(from, end, t))); };
        } else {
            return [=, end = isRelative ? from + to : to](float t) { set(t == 1 ? end : LerpUnclamped(from, end, t)); };
        }
    });
}

// Hands `set` each value between two given ones.
template <class T, class Set>
Tween TweenValue(TweenOwner owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return TweenTo(owner, [from] { return from; }, std::move(set), to, seconds);
}

// A property of an object: TweenProperty(*_image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 0.3f).
template <class Target, class Get, class Set, class T>
Tween TweenProperty(Target& target, Get get, Set set, T to, float seconds) {
    return TweenTo(
        target, [&target, get] { return std::invoke(get, target); },
        [&target, set](const T& value) { std::invoke(set, target, value); }, to, seconds);
}

}  // namespace cr
