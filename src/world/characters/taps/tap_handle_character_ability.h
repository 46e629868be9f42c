#pragma once

#include "world/characters/character.h"
#include "world/game_unit/i_tap_listener.h"

namespace cr {

class Collider;

// Turns taps on a character, such as a car that stops for the player, into an event. Its collider is on exactly
// while the ability is, so that taps on a character that is not listening pass through to the city behind.
class TapHandleCharacterAbility : public Ability<Character>, public ITapListener {
    REFLECTED(TapHandleCharacterAbility, Ability<Character>)

public:
    DisposableAction<> OnTapHandled;

    void OnTap() override;

private:
    void OnActivated() override { EnableCollider(true); }
    void OnDeactivated() override { EnableCollider(false); }
    void EnableCollider(bool enabled);

    Handle<Collider> _collider;  // may be empty
};

}  // namespace cr
