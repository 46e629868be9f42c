#pragma once

#include "world/characters/character.h"
#include "world/game_unit/i_tap_listener.h"

namespace cr {

class Collider;

// Turns taps on a character into an event. While it is off, its collider is off and taps pass through. A character
// moves, so it takes a tap before a building on the same ray.
class TapHandleCharacterAbility : public Ability<Character>, public ITapListener {
    REFLECTED(TapHandleCharacterAbility, Ability<Character>)

public:
    DisposableAction<> OnTapHandled;

    void OnTap() override;
    bool TakesTapsFirst() const override { return true; }

private:
    void OnActivated() override { EnableCollider(true); }
    void OnDeactivated() override { EnableCollider(false); }
    void EnableCollider(bool enabled);

    Handle<Collider> _collider;  // optional
};

}  // namespace cr
