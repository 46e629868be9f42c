/*
 * Raises the tap event only while the ability is active, and switches the collider if the
 * character has one.
 */
#include "world/characters/cosmetics/tap_handle_character_ability.h"

#include "engine/physics/collider.h"

namespace cr {

DESCRIBE(TapHandleCharacterAbility) {
    FIELD(_collider).Optional();
}

void TapHandleCharacterAbility::OnTap() {
    if (IsActive()) {
        OnTapHandled.Invoke();
    }
}

void TapHandleCharacterAbility::EnableCollider(bool enabled) {
    if (_collider) {
        _collider->SetEnabled(enabled);
    }
}

}  // namespace cr
