#pragma once

#include "world/game_unit/game_unit.h"
#include "world/game_unit/i_tap_listener.h"

namespace cr {

class Collider;

// Turns taps on a game unit into an event. While it is inactive, taps pass through to what lies behind.
class TapHandleAbility : public Ability<GameUnit>, public ITapListener {
    REFLECTED(TapHandleAbility, Ability<GameUnit>)

public:
    DisposableAction<> TapHandledAction;

    void OnTap() override;

private:
    void OnActivated() override { EnableCollider(true); }
    void OnDeactivated() override { EnableCollider(false); }
    void EnableCollider(bool enabled);

    Handle<Collider> _collider;
};

}  // namespace cr
