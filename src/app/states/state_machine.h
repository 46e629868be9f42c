#pragma once

#include <functional>
#include <vector>

#include "app/states/i_state.h"
#include "engine/core/handle.h"

namespace cr {

// Keeps one instance of each state and switches between them by class. The new state is current at once; it is
// entered once the old one has exited, and its entry is not awaited, so entering the current state does nothing.
class StateMachine : public Object {
public:
    // A second state of one class is a programming error.
    void AddState(IState& state);

    // The state that is a TState. Throws when none is.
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
    IState* CurrentState() const { return _currentState.Get(); }

    template <class TState>
    void Enter() {
        if (!IsIn<TState>()) {
            IDefaultState& state = GetState<TState>();
            Switch(state, [](IState& entered) { return static_cast<IDefaultState&>(entered).OnEnter(); });
        }
    }
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        if (!IsIn<TState>()) {
            IPayloadState<TPayload>& state = GetState<TState>();
            Switch(state, [payload](IState& entered) {
                return static_cast<IPayloadState<TPayload>&>(entered).OnEnter(payload);
            });
        }
    }

private:
    using Entry = std::function<Task<>(IState&)>;

    void Switch(IState& next, Entry enter);
    Task<> Exit(Handle<IState> previous, Handle<IState> next, Entry enter);

    std::vector<Handle<IState>> _states;
    Handle<IState> _currentState;
};

}  // namespace cr
