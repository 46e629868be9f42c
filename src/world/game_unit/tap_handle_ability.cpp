/*
 * Passes taps on as an event only while active; the check also covers units without a collider to
 * disable.
 */
#include "world/game_unit/tap_handle_ability.h"

#include "engine/physics/collider.h"

namespace cr {

DESCRIBE(TapHandleAbility) {
    FIELD(_collider).Optional();
}

void TapHandleAbility::OnTap() {
    if (IsActive()) {
        TapHandledAction.Invoke();
    }
}

void TapHandleAbility::EnableCollider(bool enabled) {
    if (_collider) {
        _collider->SetEnabled(enabled);
    }
}

}  // namespace cr
