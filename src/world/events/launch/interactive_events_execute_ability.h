#pragma once

#include "engine/core/disposable_action.h"
#include "framework/units/ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class InteractiveEventConfig;

template <class TConfig = void>
class InteractiveEventsExecuteAbility;

// Runs one kind of city event on the events unit. The launcher gives it its config, calls Launch, and hears OnComplete
// once per launch.
template <>
class InteractiveEventsExecuteAbility<void> : public Ability<GameUnit> {
    REFLECTED(InteractiveEventsExecuteAbility, Ability<GameUnit>)

public:
    // Raised by those kinds that set up their event in steps, once it stands.
    DisposableAction<> OnStart;
    // Raised when the event is over, after IsWon says how it went.
    DisposableAction<> OnComplete;

    virtual void Launch() = 0;
    virtual void SetConfig(const InteractiveEventConfig& config) = 0;
    virtual const InteractiveEventConfig* GetConfig() const = 0;
    // Whether the player won the event that completed last; most events cannot be lost.
    virtual bool IsWon() const { return true; }
};

// The executor of one config class.
template <class TConfig>
class InteractiveEventsExecuteAbility : public InteractiveEventsExecuteAbility<> {
    REFLECTED_TEMPLATE(InteractiveEventsExecuteAbility, InteractiveEventsExecuteAbility<>) {}

public:
    const TConfig* Config = nullptr;

    // A config of another class is a content error.
    void SetConfig(const InteractiveEventConfig& config) override { Config = &dynamic_cast<const TConfig&>(config); }
    const InteractiveEventConfig* GetConfig() const override { return Config; }
};

}  // namespace cr
