#pragma once

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/units/unit.h"

namespace cr {

template <class T>
class StateAbility;

// Keeps exactly one of its unit's states switched on. Subclasses decide when to enter which.
template <class T>
class StateMachineAbility : public Ability<T> {
    REFLECTED_TEMPLATE(StateMachineAbility, Ability<T>) {}

public:
    // Raised when the new state and its abilities are already on.
    DisposableAction<StateAbility<T>&> OnStateChanged;

    StateAbility<T>* CurrentState() const { return _currentState.Get(); }

    // Does nothing if the current state is an S.
    template <class S>
    void Enter() {
        if (_currentState && _currentState->template Is<S>()) {
            return;
        }
        if (_currentState) {
            _currentState->RemoveActivator(this);
        }
        const auto state = _states.find(typeid(S));
        Require(state != _states.end(), "The unit has no such state");
        _currentState = state->second;
        _currentState->AddActivator(this);
        OnStateChanged.Invoke(*_currentState);
    }

protected:
    void Construct() override {
        for (StateAbility<T>* state : this->Unit().template GetAbilities<StateAbility<T>>()) {
            Require(_states.emplace(typeid(*state), state).second, "The unit has two states of one class");
        }
    }
    void OnActivated() override {
        if (_currentState) {
            _currentState->AddActivator(this);
        }
    }
    void OnDeactivated() override {
        if (_currentState) {
            _currentState->RemoveActivator(this);
        }
    }

private:
    std::unordered_map<std::type_index, Handle<StateAbility<T>>> _states;
    Handle<StateAbility<T>> _currentState;
};

// A state of a unit, which holds the listed abilities on while it is current.
template <class T>
class StateAbility : public Ability<T>, public IActiveAbility {
    REFLECTED_TEMPLATE(StateAbility, Ability<T>) { FIELD(_abilities); }

protected:
    void OnActivated() override { Hold(true); }
    void OnDeactivated() override { Hold(false); }

private:
    void Hold(bool on) {
        const Object* machine = this->template GetAbility<StateMachineAbility<T>>();
        Require(machine, "A state needs a state machine on its unit");
        for (const Handle<Ability<T>>& ability : _abilities) {
            if (!ability->template Is<IActiveAbility>()) {
                Log::Info(Format("<color=red>{0} not IActiveAbility</color>", *ability));
            } else if (on) {
                ability->AddActivator(machine);
            } else {
                ability->RemoveActivator(machine);
            }
        }
    }

    std::vector<Handle<Ability<T>>> _abilities;
};

}  // namespace cr
