/*
 * Turns a character's health events into visible reactions. Activation subscribes one listener
 * each to the kill, blow and heal events, deactivation drops them, and each subclass overrides
 * only the hooks it answers.
 */
#include "world/characters/health/health_reactions.h"

#include "world/characters/health/health_ability.h"

namespace cr {

DESCRIBE(HealthReactionAbility) {}

void HealthReactionAbility::OnActivated() {
    const Handle health = GetAbility<HealthAbility>();
    health->Killed.AddListener(this, &HealthReactionAbility::OnKilled).AddTo(_disposable);
    // The health is read when the event fires, so the hook gets the value at that moment and not
    // the one at activation.
    health->Damaged.AddListener(this, [this, health] { OnDamaged(health->NormalizedHealth); }).AddTo(_disposable);
    health->Healed.AddListener(this, [this, health] { OnHealed(health->NormalizedHealth); }).AddTo(_disposable);
}

DESCRIBE(DestroyAfterDeathAbility) {
    FIELD(_delay);
}

Routine DestroyAfterDeathAbility::RemoveBody() {
    const Handle character = Unit();
    co_await Delay(_delay);
    character->DestroyCharacter();
}

DESCRIBE(CarExplosionOnDeathAbility) {
    FIELD(_normalCar);
    FIELD(_explosionCar);
}

void CarExplosionOnDeathAbility::ShowWreck(bool shown) {
    _normalCar->SetActive(!shown);
    _explosionCar->SetActive(shown);
}

DESCRIBE(EnableEffectsOnDamageAbility) {
    FIELD(_effects);
}

void EnableEffectsOnDamageAbility::Switch(float normalizedHealth, bool on) {
    const int count = static_cast<int>(_effects.size());
    // With 3 effects, health 0.5 gives 3 - 1 - 1 = 1, the middle one. Full health gives -1, which
    // the clamp raises to 0. An empty list has no valid index and is skipped.
    if (count > 0) {
        _effects[Clamp(count - 1 - FloorToInt(normalizedHealth * count), 0, count - 1)]->SetActive(on);
    }
}

}  // namespace cr
