/*
 * Suspends a script for a time, until a predicate holds, or until a subscription ends.
 */
#include "scripting/instructions/wait_instructions.h"

namespace cr {

DESCRIBE(WaitSeconds) {
    FIELD(_time);
}

Routine WaitSeconds::Execute(YieldInstructionProcessor&) {
    co_await Delay(_time);
}

Routine WaitUntil::Execute(YieldInstructionProcessor&) {
    co_await Until(_predicate);
}

Routine WaitObservable::Execute(YieldInstructionProcessor&) {
    _subscription = _subscribe();
    // The raise calls Dispose, and dropping the subscription is what ends this wait.
    co_await While([this] { return _subscription.IsSubscribed(); });
}

}  // namespace cr
