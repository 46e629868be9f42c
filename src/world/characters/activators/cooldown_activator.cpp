/*
 * Adds up frame time against a randomly drawn limit, flips the ability once the limit is passed,
 * and draws a fresh limit for the next turn.
 */
#include "world/characters/activators/cooldown_activator.h"

namespace cr {

DESCRIBE(CooldownActivator) {
    FIELD(_randomCooldown);
}

void CooldownActivator::OnInitialize() {
    DrawCooldown();
    EnableUpdates();
}

void CooldownActivator::DrawCooldown() {
    _currentCooldown = GameRandom().Range(_randomCooldown.x, _randomCooldown.y);
}

void CooldownActivator::OnUpdate() {
    _cooldownTimer += DeltaTime();
    if (_cooldownTimer <= _currentCooldown) {
        return;
    }
    // Overshoot is dropped: a timer at 1.02 against a limit of 1 restarts from 0, not 0.02.
    _cooldownTimer = 0;
    DrawCooldown();
    // This activator's own entry among the deactivators tells which turn has just ended, so no
    // separate flag is kept.
    if (Ability().HasDeactivator(this)) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

}  // namespace cr
