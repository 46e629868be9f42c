/*
 * Passes the calls made on a tween handle on to its state. Copies of a handle share one state, so
 * the setters, though const, change the tween for all of them. TweenSystem takes a new state in at
 * once but steps it in its own phase of a frame, so settings chained in the same statement are in
 * place before the first step. A sequence is a tween too, whose state holds other states as parts.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace cr {
namespace {

// Leaves an empty or ended tween untouched. type_identity_t keeps `value` out of the deduction of
// T, so a lambda or an int converts to the setting's own type.
template <class T>
Tween WithSetting(const std::shared_ptr<TweenState>& state, T TweenState::* setting, std::type_identity_t<T> value) {
    if (state && !state->IsFinished()) {
        (*state).*setting = std::move(value);
    }
    return Tween(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return WithSetting(_state, &TweenState::Curve, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return WithSetting(_state, &TweenState::Delay, seconds > 0 ? seconds : 0);
}

Tween Tween::SetLoops(int runs, LoopType type) const {
    // Zero runs become one; a negative count stays and means endless.
    WithSetting(_state, &TweenState::Runs, runs == 0 ? 1 : runs);
    return WithSetting(_state, &TweenState::Loop, type);
}

Tween Tween::SetRelative() const {
    return WithSetting(_state, &TweenState::IsRelative, true);
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return WithSetting(_state, &TweenState::IsUnscaled, isUnscaled);
}

Tween Tween::SetReusable() const {
    return WithSetting(_state, &TweenState::IsReusable, true);
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return WithSetting(_state, &TweenState::Started, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return WithSetting(_state, &TweenState::Updated, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return WithSetting(_state, &TweenState::Completed, std::move(callback));
}

Tween Tween::OwnedBy(TweenOwner owner) const {
    if (owner && _state) {
        owner->Own(_state);
    } else if (owner.Id() != ObjectId{}) {
        // The handle has an id but no object, so the owner has already gone. A null owner has no
        // id and leaves the tween running.
        Kill();
    }
    return *this;
}

Tween Tween::AddTo(IGroupedDisposable& group) const {
    if (_state) {
        group.Add(_state);
    }
    return *this;
}

void Tween::Kill() const {
    AsTask().Stop();
}

void Tween::Complete() const {
    if (IsActive() && std::isfinite(Length())) {
        // Advancing by the whole length reaches the end from any position, and Seek caps what goes
        // beyond it.
        _state->Advance(_state->Length());
    } else {
        Kill();
    }
}

Tween Tween::Pause() const {
    return WithSetting(_state, &TweenState::IsPaused, true);
}

Tween Tween::Play() const {
    return WithSetting(_state, &TweenState::IsPaused, false);
}

void Tween::Rewind() const {
    if (IsActive()) {
        _state->Rewind();
    }
}

void Tween::Restart() const {
    // Rewind pauses the tween, so Play has to come second.
    Rewind();
    Play();
}

bool Tween::IsActive() const {
    return _state && !_state->IsFinished();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->IsPaused;
}

float Tween::Length() const {
    return _state ? static_cast<float>(_state->Length()) : 0;
}

Task<> Tween::AsTask() const {
    return Task<>(_state);
}

TweenSequence::TweenSequence(TweenOwner owner) : Tween(System<TweenSystem>().Start(owner, 0)) {
    // The default ease would bend the time line and shift the moments at which the parts start.
    SetEase(Ease::Linear);
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    if (_state) {
        _state->Append(tween._state);
    }
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return Append(DelayedCall(nullptr, seconds, nullptr));
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
    // Without a sequence to take it in, the call would run by itself.
    return _state ? Append(DelayedCall(nullptr, 0, std::move(callback))) : *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    if (_state) {
        _state->Join(tween._state);
    }
    return *this;
}

TweenSequence TweenSequence::Insert(float at, const Tween& tween) const {
    if (_state) {
        _state->Insert(at, tween._state);
    }
    return *this;
}

Tween DelayedCall(TweenOwner owner, float seconds, std::function<void()> callback) {
    return Tween(System<TweenSystem>().Start(owner, seconds)).OnComplete(std::move(callback));
}

Tween DelayedCallUnscaled(TweenOwner owner, float seconds, std::function<void()> callback) {
    return DelayedCall(owner, seconds, std::move(callback)).SetUnscaled();
}

void KillTweens(TweenOwner target) {
    // An empty id would match the tweens that were started without an owner.
    if (target) {
        System<TweenSystem>().Kill(target.Id());
    }
}

Tween StartTween(TweenOwner target, float seconds, std::function<TweenStep(bool)> begin) {
    // `begin` is only stored here; it runs at the first step, after any delay.
    return WithSetting(System<TweenSystem>().Start(target, seconds), &TweenState::Begin, std::move(begin));
}

}  // namespace cr
