#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/tasks/work.h"

namespace cr {

template <class T = void>
class Task;
class Routine;

// Where a long operation reports how far it is, from 0 to 1.
using ProgressSink = std::function<void(float)>;

namespace detail {

// The work of a coroutine. It keeps itself alive until it ends, so a task may be dropped.
class Coroutine : public Work {
public:
    void Attach(std::coroutine_handle<> frame, const Object* owner);
    void Resume();
    // Called from inside the frame at each suspension and at its end.
    void Suspend();
    void Finish(std::exception_ptr error);

    bool IsExecuting = false;

protected:
    void OnStopped() override;
    void Wake() override { Resume(); }

private:
    void DestroyFrame();

    std::coroutine_handle<> _frame;
    std::shared_ptr<Work> _self;
};

template <class T>
struct TaskState : Coroutine {
    std::optional<T> Result;
};
template <>
struct TaskState<void> : Coroutine {};

template <class First, class... Rest>
const Object* OwnerAmong(First& first, Rest&...) {
    if constexpr (std::is_convertible_v<First*, const Object*>) {
        return &first;
    } else {
        return nullptr;
    }
}
inline const Object* OwnerAmong() {
    return nullptr;
}

struct PromiseBase {
    struct FinalAwaiter {
        PromiseBase& Promise;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { Promise.State->Finish(Promise.Failure); }
        void await_resume() const noexcept {}
    };

    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    Coroutine* State = nullptr;
    const Object* Owner = nullptr;
    std::exception_ptr Failure;
};

template <class T>
struct ResultPromise : PromiseBase {
    void return_value(T value) { static_cast<TaskState<T>*>(State)->Result = std::move(value); }
};
template <>
struct ResultPromise<void> : PromiseBase {
    void return_void() {}
};

}  // namespace detail

// Awaits any Work from a task or routine.
struct WorkAwaiter {
    std::shared_ptr<Work> Awaited;

    bool await_ready() const { return !Awaited || Awaited->IsFinished(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Awaited->AddWaiter(waiter.promise().State->weak_from_this());
        waiter.promise().State->Suspend();
    }
    void await_resume() const {
        if (Awaited) {
            Awaited->RethrowFailure();
        }
    }
};

// A coroutine that starts at once, and the handle to it. It belongs to the object whose method it is (or to a first
// parameter that is a reference to an Object) and stops when that is destroyed; else it runs until the game ends.
// Dropping the handle lets it run on. Take parameters by value, and never make a capturing lambda a coroutine.
//
// Awaiting a finished task does not yield; a stopped one gives T{}; a failed one rethrows. `Task<>{}` is finished.
template <class T>
class Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        template <class... Arguments>
        explicit promise_type(Arguments&... arguments) {
            this->Owner = detail::OwnerAmong(arguments...);
        }

        Task get_return_object() {
            auto state = std::make_shared<detail::TaskState<T>>();
            this->State = state.get();
            state->IsExecuting = true;
            state->Attach(std::coroutine_handle<promise_type>::from_promise(*this), this->Owner);
            return Task(std::move(state));
        }
        std::suspend_never initial_suspend() { return {}; }
    };

    Task() = default;
    explicit Task(std::shared_ptr<Work> state) : _state(std::move(state)) {}
    // Any task can be held as one without a result.
    template <class U>
        requires std::is_void_v<T>
    Task(const Task<U>& other) : _state(other.State()) {}

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    bool IsRunning() const { return Status() == TaskStatus::Running; }
    bool IsFinished() const { return !IsRunning(); }
    // Of a finished task, as awaiting would give it.
    T Result() const {
        if (_state) {
            _state->RethrowFailure();
        }
        if constexpr (!std::is_void_v<T>) {
            return Status() == TaskStatus::Succeeded && _state ? *static_cast<detail::TaskState<T>&>(*_state).Result
                                                               : T{};
        }
    }

    // From inside the task, it runs on to its next wait. Tasks that it awaits are not stopped.
    void Stop() const {
        if (_state) {
            _state->Stop();
        }
    }
    // Stops it when the group is disposed.
    Task AddTo(IGroupedDisposable& group) const {
        group.Add(_state);
        return *this;
    }

    const std::shared_ptr<Work>& State() const { return _state; }
    bool operator==(const Task&) const = default;

    auto operator co_await() const {
        struct Awaiter : WorkAwaiter {
            T await_resume() const { return Task(Awaited).Result(); }
        };
        return Awaiter{{_state}};
    }

private:
    std::shared_ptr<Work> _state;
};

// A task that plain code completes. It stops if this is destroyed first.
template <class T = void>
class TaskCompletion {
public:
    TaskCompletion() = default;
    TaskCompletion(TaskCompletion&&) = default;
    TaskCompletion& operator=(TaskCompletion&& other) {
        GetTask().Stop();
        _state = std::move(other._state);
        return *this;
    }
    ~TaskCompletion() { GetTask().Stop(); }

    Task<T> GetTask() const { return Task<T>(_state); }
    // Only the first call counts.
    template <class... Value>
    void Complete(Value&&... value) const {
        if constexpr (!std::is_void_v<T>) {
            if (!_state->IsFinished()) {
                _state->Result.emplace(std::forward<Value>(value)...);
            }
        }
        _state->Succeed();
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

// A coroutine that does nothing until it is run: by Component::StartRoutine, or by being awaited, which runs it in
// place so that it stops with its awaiter. Like a task, it also stops with the object whose method it is.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::ResultPromise<void> {
        template <class... Arguments>
        explicit promise_type(Arguments&... arguments) {
            Owner = detail::OwnerAmong(arguments...);
        }

        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
    };

    // An empty routine ends at once.
    Routine() = default;
    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // The handle that it will have, for a runner that must record it before the first step.
    Task<> GetTask() const { return Task<>(_state); }
    // Runs the first step now.
    Task<> Start() &&;

    WorkAwaiter operator co_await() const;

private:
    std::shared_ptr<detail::Coroutine> _state;
};

// A wait that the scheduler tests once a frame, after the update pass. Made by the functions below.
struct FrameWait {
    std::function<bool()> IsOver;
    bool AlwaysYields = false;
    std::exception_ptr Failure;

    bool await_ready() const { return !AlwaysYields && IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Enqueue(*waiter.promise().State);
    }
    void await_resume() const;

private:
    void Enqueue(detail::Coroutine& waiter);
};

// These always yield for at least a frame.
[[nodiscard]] FrameWait NextFrame();
[[nodiscard]] FrameWait Delay(double seconds);
[[nodiscard]] FrameWait DelayUnscaled(double seconds);
// These test at once, and then once a frame.
[[nodiscard]] FrameWait Until(std::function<bool()> condition);
[[nodiscard]] FrameWait While(std::function<bool()> condition);

// Ends when all have ended, then rethrows the first failure.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace cr
