#pragma once

#include "engine/tasks/task.h"

namespace cr {

// One of the application's coarse states. What a state does not define completes at once.
class IState {
public:
    virtual ~IState() = default;
    virtual Task<> OnExit() { return {}; }
};

// A state that is entered without a value.
class IDefaultState : public IState {
public:
    virtual Task<> OnEnter() { return {}; }
};

// A state that is entered with a value.
template <class TPayload>
class IPayloadState : public IState {
public:
    virtual Task<> OnEnter(TPayload) { return {}; }
};

// The names by which features, which cannot include src/boot, enter the game's states.
class IGameplayState : public IDefaultState {};
class ILoadNextLocationState : public IDefaultState {};

}  // namespace cr
