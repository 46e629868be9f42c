#pragma once

#include <functional>
#include <vector>

#include "app/states/i_state.h"
#include "engine/core/handle.h"

namespace cr {

// Keeps one instance of each state and switches between them by class.
class StateMachine : public Object {
public:
    // Refuses a second state of one class.
    void AddState(IState& state);

    template <class TState>
    TState& GetState() const {
        for (const Handle<IState>& state : _states) {
            if (auto* typed = dynamic_cast<TState*>(state.Get())) {
                return *typed;
            }
        }
        throw Error("There is no state " + ClassName(typeid(TState)));
    }
    template <class TState>
    bool IsIn() const {
        return dynamic_cast<TState*>(_currentState.Get()) != nullptr;
    }

    // The state is current at once, and entered when the one before has exited. Entering the current one does nothing.
    template <class TState, class... TPayload>
    void Enter(TPayload... payload) {
        if (!IsIn<TState>()) {
            TState& state = GetState<TState>();
            Switch(state, [&state, payload...] { state.OnEnter(payload...); });
        }
    }

private:
    Task<> Switch(Handle<IState> next, std::function<void()> enter);

    std::vector<Handle<IState>> _states;
    Handle<IState> _currentState;
};

}  // namespace cr
