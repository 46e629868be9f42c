/*
 * Runs coroutines as Work and supplies the waits they use. Attach ties a frame to its state,
 * Resume enters it, and every suspension reports back through Suspend or Finish. A frame is
 * destroyed only while it is not executing, so a stop from inside takes effect at the next
 * suspension.
 */
#include "engine/tasks/task.h"

#include <utility>

#include "engine/frame/engine.h"
#include "engine/tasks/scheduler.h"

namespace cr {
namespace detail {

void Coroutine::Attach(std::coroutine_handle<> frame, const Object* owner) {
    _frame = frame;
    // A deliberate cycle that keeps the state alive without a handle, until DestroyFrame breaks
    // it.
    _self = shared_from_this();
    Engine::Current().GetScheduler().Own(_self);
    if (owner) {
        _owner = owner;
        _ownerId = owner->GetInstanceID();
        owner->Own(_self);
    }
}

void Coroutine::Resume() {
    if (!IsFinished()) {
        IsExecuting = true;
        _frame.resume();
    }
}

void Coroutine::Suspend() {
    IsExecuting = false;
    // The coroutine was stopped while it ran, when OnStopped had to leave the frame alone.
    if (IsFinished()) {
        DestroyFrame();
    }
}

void Coroutine::Finish(std::exception_ptr error) {
    // DestroyFrame gives up _self, which may be the last other reference, and the status is still
    // to be set.
    const auto self = shared_from_this();
    IsExecuting = false;
    DestroyFrame();
    if (error) {
        Fail(std::move(error));
    } else {
        Succeed();
    }
}

void Coroutine::OnStopped() {
    if (!IsExecuting) {
        DestroyFrame();
    }
}

void Coroutine::DestroyFrame() {
    // Both members are emptied before the frame goes, so a nested call from a destructor in it
    // finds nothing to destroy. The local reference keeps this object alive meanwhile.
    const auto self = std::exchange(_self, nullptr);
    if (const auto frame = std::exchange(_frame, nullptr)) {
        frame.destroy();
    }
}

}  // namespace detail

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine._state = std::make_shared<detail::TaskState<void>>();
    State = routine._state.get();
    State->Attach(std::coroutine_handle<promise_type>::from_promise(*this), Owner);
    return routine;
}

Routine::~Routine() {
    GetTask().Stop();
}

Task<> Routine::Start() && {
    // Taking the state out leaves the destructor an empty task, so the started routine is not
    // stopped with this object.
    const auto state = std::exchange(_state, nullptr);
    if (state) {
        state->Resume();
    }
    return Task<>(state);
}

WorkAwaiter Routine::operator co_await() const {
    WorkAwaiter awaiter{_state};
    if (_state) {
        // Runs the first step before the awaiter is asked whether it is ready, so a routine that
        // ends without waiting costs its awaiter no frame.
        _state->Resume();
    }
    return awaiter;
}

void FrameWait::await_resume() const {
    if (Failure) {
        std::rethrow_exception(Failure);
    }
}

void FrameWait::Enqueue(detail::Coroutine& waiter) {
    Engine::Current().GetScheduler().Enqueue(waiter, *this);
    // Must come last: if the waiter was stopped, this destroys the frame that holds this wait.
    waiter.Suspend();
}

namespace {

FrameWait WaitOnClock(const double& clock, double seconds) {
    // Sums of steps fall a hair short of round numbers, which must not cost a frame.
    const double end = clock + seconds - 1e-5;
    // The clock is captured by reference and read at each test, so it must outlive the wait. From
    // 2.0, a wait of 0.5 ends once the clock reaches 2.49999.
    return {[&clock, end] { return !(clock < end); }, true};
}

}  // namespace

FrameWait NextFrame() {
    return {[] { return true; }, true};
}

FrameWait Delay(double seconds) {
    return WaitOnClock(Time().Now, seconds);
}

FrameWait DelayUnscaled(double seconds) {
    return WaitOnClock(Time().UnscaledNow, seconds);
}

FrameWait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

FrameWait While(std::function<bool()> condition) {
    return {[condition = std::move(condition)] { return !condition(); }};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr failure;
    for (const Task<>& task : tasks) {
        try {
            // The tasks already run, so awaiting them in turn takes only as long as the slowest.
            // The loop goes on after a failure, and the one kept is the first in list order, not
            // in time.
            co_await task;
        } catch (const std::exception&) {
            failure = failure ? failure : std::current_exception();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace cr
