#pragma once

#include "economy/business/business.h"
#include "world/game_unit/i_tap_listener.h"

namespace cr {

class Collider;

namespace business {

// Turns taps on a building into an event. It is on only while something (a state of the business) holds it on,
// and its collider is on with it, so a business that nothing holds on lets taps through to what lies behind.
class TapHandleAbility : public Ability<Business>, public IActiveAbility, public ITapListener {
    REFLECTED(TapHandleAbility, Ability<Business>)

public:
    DisposableAction<> OnTapHandled;

    void OnTap() override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void EnableCollider(bool enabled);

    Handle<Collider> _collider;  // may be empty
};

}  // namespace business
}  // namespace cr
