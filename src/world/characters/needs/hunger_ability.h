#pragma once

#include <cstdint>

#include "world/characters/character.h"

namespace cr {

class HungerConfig;

// A worker's state of hunger; as flags, a set of states.
enum class HungerState : uint8_t { None = 0, Satisfied = 1, Hungry = 2 };

constexpr HungerState operator|(HungerState a, HungerState b) {
    return static_cast<HungerState>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr HungerState operator&(HungerState a, HungerState b) {
    return static_cast<HungerState>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}

// A worker's time since its last meal. It grows in game time until it reaches the worker's hungry time, and stays
// there until a meal sets it back. The state is never stored: it is whether the time has reached the threshold.
class HungerAbility : public Ability<Character>, public IPassiveAbility {
    REFLECTED(HungerAbility, Ability<Character>)

public:
    // When the state flips through a change of Time. A threshold drawn anew flips it silently.
    DisposableAction<> StateChangedAction;

    // Drawn from the config's range each time the ability switches on; NaN without a config.
    float HungryTime() const;
    HungerState CurrentState() const { return _time < HungryTime() ? HungerState::Satisfied : HungerState::Hungry; }

    float Time() const { return _time; }
    void SetTime(float time);

    // A meal: back to 0.
    void Satisfy() { SetTime(0); }
    // Satisfied or Hungry; anything else is an error.
    void SetState(HungerState state);

private:
    void OnActivated() override;
    void PassiveAct() override;

    const HungerConfig* _hungerConfig = nullptr;
    float _hungryTime = 0;
    float _time = 0;
};

struct HungerExtensions {
    // Whether the character's time has reached its hungry time. False, with an error, for one without hunger.
    static bool IsHungry(const Character& character);
};

}  // namespace cr
