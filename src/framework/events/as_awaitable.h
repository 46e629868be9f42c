#pragma once

#include "engine/core/disposable_action.h"
#include "engine/tasks/task.h"

namespace cr {

// Ends at the first frame's check after the event's next invoke, or after the event has gone.
template <class... Payload>
Task<> AsAwaitable(const DisposableAction<Payload...>* event) {
    Object owner;
    bool isInvoked = false;
    const Subscription subscription = event->AddListener(&owner, [&] { isInvoked = true; });
    co_await Until([&] { return isInvoked || !subscription.IsSubscribed(); });
}

}  // namespace cr
