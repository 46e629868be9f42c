/*
 * Counts time up to a drawn threshold and announces each crossing made through SetTime. Passive
 * steps, meals and forced states all pass through that method.
 */
#include "world/characters/needs/hunger_ability.h"

#include <cmath>

#include "engine/core/log.h"
#include "world/characters/needs/hunger_config.h"

namespace cr {

DESCRIBE(HungerAbility) {
    FIELD(_hungerConfig).Required();
}

float HungerAbility::HungryTime() const {
    // Every comparison with NaN is false, so without a config the time does not grow and the
    // worker reads as hungry.
    return _hungerConfig ? _hungryTime : NAN;
}

void HungerAbility::SetTime(float time) {
    const bool wasSatisfied = _time < HungryTime();
    // Stored before the event, so that listeners read the new state. With a threshold of 60, going
    // from 59.9 to 60 invokes it, and from 10 to 20 does not.
    _time = time;
    if (wasSatisfied != (_time < HungryTime())) {
        StateChangedAction.Invoke();
    }
}

void HungerAbility::SetState(HungerState state) {
    switch (state) {
        case HungerState::Satisfied:
            SetTime(0);
            return;
        case HungerState::Hungry:
            SetTime(HungryTime());
            return;
        default:
            Log::Error("A hunger state must be Satisfied or Hungry");
    }
}

void HungerAbility::OnActivated() {
    if (_hungerConfig) {
        _hungryTime = GameRandom().Range(_hungerConfig->HungryTimeMin, _hungerConfig->HungryTimeMax);
    }
}

void HungerAbility::PassiveAct() {
    if (_time < HungryTime()) {
        SetTime(_time + DeltaTime());
    }
}

bool HungerExtensions::IsHungry(const Character& character) {
    const auto* hunger = character.GetAbility<HungerAbility>();
    if (!hunger) {
        Log::Error("Character has no HungerAbility");
        return false;
    }
    return !(hunger->Time() < hunger->HungryTime());
}

}  // namespace cr
