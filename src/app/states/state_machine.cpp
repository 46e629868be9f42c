#include "app/states/state_machine.h"

#include "engine/types/type.h"

namespace cr {

void StateMachine::AddState(IState& state) {
    const std::type_info& type = typeid(state);
    for (const Handle<IState>& added : _states) {
        const IState& other = *added;
        Require(typeid(other) != type, "The state machine has a " + ClassName(type) + " already");
    }
    _states.emplace_back(state);
}

void StateMachine::Switch(IState& next, Entry enter) {
    const Handle<IState> previous = _currentState;
    _currentState = next;
    Exit(previous, next, std::move(enter));
}

Task<> StateMachine::Exit(Handle<IState> previous, Handle<IState> next, Entry enter) {
    if (previous) {
        co_await previous->OnExit();
    }
    // The entry runs on by itself: a state's start is not the machine's to wait for.
    enter(*next);
}

}  // namespace cr
