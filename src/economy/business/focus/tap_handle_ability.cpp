/*
 * Passes taps on through OnTapHandled while the ability is active, and switches the collider, if
 * one is set, together with it.
 */
#include "economy/business/focus/tap_handle_ability.h"

#include "engine/physics/collider.h"

namespace cr::business {

DESCRIBE(TapHandleAbility) {
    FIELD(_collider).Optional();
}

void TapHandleAbility::OnTap() {
    // The collider is optional, so the active state has to be checked here as well.
    if (IsActive()) {
        OnTapHandled.Invoke();
    }
}

void TapHandleAbility::OnActivated() {
    Base::OnActivated();
    EnableCollider(true);
}

void TapHandleAbility::OnDeactivated() {
    Base::OnDeactivated();
    EnableCollider(false);
}

void TapHandleAbility::EnableCollider(bool enabled) {
    if (_collider) {
        _collider->SetEnabled(enabled);
    }
}

}  // namespace cr::business
