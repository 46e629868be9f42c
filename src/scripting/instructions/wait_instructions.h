#pragma once

#include <functional>

#include "engine/core/disposable_action.h"
#include "scripting/processor/base_yield_instruction.h"

namespace cr {

// Waits in game time.
class WaitSeconds : public BaseYieldInstruction {
    REFLECTED(WaitSeconds, BaseYieldInstruction)

public:
    explicit WaitSeconds(float seconds = 0) : Base("WaitSeconds"), _time(seconds) {}

    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    float _time;
};

// Tests a predicate once a frame.
class WaitUntil : public BaseYieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> predicate)
        : BaseYieldInstruction("WaitUntil"), _predicate(std::move(predicate)) {}

    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::function<bool()> _predicate;
};

// Waits for the next raise of an event, or for the event to be destroyed. Make one for each wait and run it at once.
class WaitObservable : public BaseYieldInstruction {
public:
    template <class... Payload>
    explicit WaitObservable(const DisposableAction<Payload...>& observable)
        : _subscribe([this, &observable] { return observable.AddListener(this, &WaitObservable::Dispose); }) {}

    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _subscription.Dispose(); }

private:
    std::function<Subscription()> _subscribe;
    Subscription _subscription;
};

// Waits for the next raise of a parameterless engine event, such as a button's click.
class WaitEngineEvent : public WaitObservable {
public:
    explicit WaitEngineEvent(const DisposableAction<>& event) : WaitObservable(event) {}
};

}  // namespace cr
