#pragma once

#include "world/characters/character.h"

namespace cr {

class ILocationManager;

// Sends a worker who is knocked out into recovery, and brings it back fully healed when a hospital bed has treated
// it. Only the first location has a hospital: elsewhere a worker never enters recovery.
class RecoveryHealthAbility : public Ability<Character> {
    REFLECTED(RecoveryHealthAbility, Ability<Character>)

public:
    // With the new value, on every call of ChangeState that the location allows, also when nothing changed.
    DisposableAction<bool> OnStateChanged;

    bool IsRecoveryHealth() const { return _isRecoveryHealth; }

    // True enters recovery: the worker carries a RecoveryHealthMarker. False leaves it and heals the worker whole.
    void ChangeState(bool isActive);

private:
    // A kill sends the worker into recovery from then on, even while this ability is off.
    void OnActivated() override;

    Injected<ILocationManager> _locationManager;
    bool _isRecoveryHealth = false;
    Subscription _killed;
};

}  // namespace cr
