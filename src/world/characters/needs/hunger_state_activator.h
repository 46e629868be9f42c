#pragma once

#include "framework/activators/ability_activator.h"
#include "world/characters/needs/hunger_ability.h"

namespace cr {

// Switches an ability of a worker on while its hunger is in one of the given states ("Satisfied|Hungry" is always).
// It follows the hunger's state changes, so a threshold drawn anew shows only with the next change of time.
class HungerStateActivator : public AbilityActivator {
    REFLECTED(HungerStateActivator, AbilityActivator)

private:
    void OnInitialize() override;
    void OnDispose() override { _disposable.Dispose(); }
    void UpdateActivation();

    HungerState _targetState = HungerState::Hungry;
    Handle<HungerAbility> _hungerAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
