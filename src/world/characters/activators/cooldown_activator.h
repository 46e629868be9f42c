#pragma once

#include "framework/activators/ability_activator.h"
#include "framework/updates/updatable.h"

namespace cr {

// Switches an ability on and off by turns, each turn lasting a random time between the two bounds, in seconds of
// game time. The ability starts off, so the first turn ends by switching it on.
class CooldownActivator : public AbilityActivator, public IUpdatable {
    REFLECTED(CooldownActivator, AbilityActivator)

public:
    void OnUpdate() override;

private:
    void OnInitialize() override;
    void OnDispose() override { DisableUpdates(); }
    void DrawCooldown();

    Vec2 _randomCooldown{1, 1};  // the least and the greatest
    float _currentCooldown = 0;
    float _cooldownTimer = 0;
};

}  // namespace cr
