/*
 * Carries out a requested destruction during an update.
 */
#include "world/characters/character.h"

#include "world/characters/character_config.h"

namespace cr {

DESCRIBE(Character) {
    FIELD(Level);
    FIELD(Group);
}

void Character::OnUpdate() {
    // Before initialization the exchange is skipped, so the request stays pending.
    if (!IsLifetimeInitialized() || !std::exchange(_markDestroyed, false)) {
        return;
    }
    AddAbility<CharacterDestroyedAbility>();
    OnCharacterDestroy.Invoke(*this);
    DestroyObjectOf(this);
}

DESCRIBE(CharacterDestroyedAbility) {}

}  // namespace cr
