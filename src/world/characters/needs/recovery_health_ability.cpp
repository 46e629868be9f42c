/*
 * Turns a kill into recovery and a finished treatment into full health, keeping the flag and the
 * marker in step and telling listeners.
 */
#include "world/characters/needs/recovery_health_ability.h"

#include "economy/location/i_location_manager.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/hospital/recovery_health_marker.h"

namespace cr {

DESCRIBE(RecoveryHealthAbility) {}

void RecoveryHealthAbility::OnActivated() {
    // The subscription outlives deactivation, so switching on again must not add a second
    // listener.
    if (_killed.IsSubscribed()) {
        return;
    }
    if (auto* health = GetAbility<HealthAbility>()) {
        _killed = health->Killed.AddListener(this, [this] { ChangeState(true); });
    }
}

void RecoveryHealthAbility::ChangeState(bool isActive) {
    if (_locationManager->CurrentLocationIndex() != 0) {
        _isRecoveryHealth = false;
        return;
    }
    Character& character = Unit();
    if (!isActive) {
        character.RemoveAbility<RecoveryHealthMarker>();
        if (auto* health = GetAbility<HealthAbility>()) {
            health->Heal({.Source = character, .Amount = health->MaxHealth()});
        }
    } else if (!_isRecoveryHealth) {
        // A second kill during recovery skips this, so the marker is added once, yet the event
        // still goes out.
        character.AddAbility<RecoveryHealthMarker>();
    }
    // Set before the event, because listeners read IsRecoveryHealth while handling it.
    _isRecoveryHealth = isActive;
    OnStateChanged.Invoke(isActive);
}

}  // namespace cr
