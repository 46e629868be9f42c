/*
 * Keeps health as a fraction of the maximum, which is read from the stat each time. At a fraction
 * of 0.5, a maximum rising from 100 to 200 takes health from 50 to 100. Damage and Heal both write
 * through Store and then raise their events.
 */
#include "world/characters/health/health_ability.h"

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(HealthAbility) {
    FIELD(_healthConfig).Required();
    FIELD(_hitSFX);
    FIELD(_deathSFX);
}

float HealthAbility::MaxHealth() const {
    return _healthStatElement->Stat.GetValue();
}

float HealthAbility::Health() const {
    return MaxHealth() * (std::isnan(NormalizedHealth) ? 1 : NormalizedHealth);
}

void HealthAbility::Damage(cr::Damage damage) {
    if (!IsActive() || !_isAlive) {
        return;
    }
    // Each modifier receives the result of the one before, so their order can matter. The sign is
    // checked afterwards, so a modifier that makes the amount negative causes the hit to be
    // refused.
    for (IDamageModifier* modifier : DamageModifiers) {
        damage = modifier ? modifier->ModifyDamage(damage) : damage;
    }
    if (damage.Amount < 0) {
        Log::Error("Damage cannot be negative");
        return;
    }
    Store(Health() - damage.Amount);
    // Store clamps, so the exact comparison works: 30 health of 100 minus 50 gives -0.2, stored as
    // 0.
    if (NormalizedHealth == 0) {
        Die(damage);
    }
    Play(_hitSFX);
    Damaged.Invoke(*this, damage);
    Changed.Invoke(*this);
    DamageAction.Invoke(*this, damage);
    ChangeAction.Invoke(*this);
}

void HealthAbility::Heal(const cr::Heal& heal) {
    if (heal.Amount < 0) {
        Log::Error("Heal cannot be negative");
        return;
    }
    Store(Health() + heal.Amount);
    // A heal of zero does not revive a dead character.
    _isAlive = _isAlive || NormalizedHealth > 0;
    Healed.Invoke(*this, heal);
    HealAction.Invoke(*this, heal);
    Changed.Invoke(*this);
    ChangeAction.Invoke(*this);
}

void HealthAbility::SetHealth(float value) {
    Store(Health() - value);
    Changed.Invoke(*this);
    ChangeAction.Invoke(*this);
}

void HealthAbility::Construct() {
    const StatsContainerAbility* stats = GetAbility<StatsContainerAbility>();
    _healthStatElement = stats ? stats->GetStatByConfig(_healthConfig) : nullptr;
    // MaxHealth goes through this element without a check, so the stat must exist.
    Require(_healthStatElement, "The character lacks its health stat");
    _isAlive = true;
}

void HealthAbility::Dispose() {
    NormalizedHealth = 1;
    _isAlive = true;
    DamageModifiers.clear();
}

void HealthAbility::Store(float health) {
    const float maxHealth = MaxHealth();
    // A maximum of zero stores zero instead of dividing by it.
    const float fraction = maxHealth == 0 ? 0 : Clamp01(health / maxHealth);
    NormalizedHealth = std::isnan(fraction) ? 1 : fraction;
}

void HealthAbility::Die(const cr::Damage& damage) {
    // Cleared before the events, so a listener that deals damage again cannot cause a second
    // death.
    _isAlive = false;
    Killed.Invoke(*this, damage);
    DeathAction.Invoke(*this, damage);
    Play(_deathSFX);
    if (NavAgent* agent = Unit().GetComponent<NavAgent>()) {
        agent->SetEnabled(false);
    }
}

void HealthAbility::Play(const AudioTrack* track) {
    if (track) {
        _audioManager->PlayOneShot(track);
    }
}

}  // namespace cr
