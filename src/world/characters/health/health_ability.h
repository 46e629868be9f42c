#pragma once

#include <vector>

#include "world/characters/character.h"
#include "world/characters/health/i_damage_modifier.h"

namespace cr {

class AudioTrack;
class IAudioManager;
class StatConfig;
class StatElement;

// A character's health, kept as a fraction of its health stat. With an infinite stat it cannot die.
class HealthAbility : public Ability<Character> {
    REFLECTED(HealthAbility, Ability<Character>)

public:
    // A killing blow raises Killed before Damaged. Each event of the second group follows its twin in the first.
    DisposableAction<HealthAbility&, const cr::Heal&> Healed;
    DisposableAction<HealthAbility&, const cr::Damage&> Damaged;
    DisposableAction<HealthAbility&, const cr::Damage&> Killed;
    DisposableAction<HealthAbility&> Changed;

    DisposableAction<HealthAbility&, const cr::Heal&> HealAction;
    DisposableAction<HealthAbility&, const cr::Damage&> DamageAction;
    DisposableAction<HealthAbility&, const cr::Damage&> DeathAction;
    DisposableAction<HealthAbility&> ChangeAction;

    // Applied to every blow, in order.
    std::vector<Handle<IDamageModifier>> DamageModifiers;
    float NormalizedHealth = 1;

    float MaxHealth() const;
    float Health() const;
    bool IsAlive() const { return _isAlive; }

    // Ignored while the ability is inactive or the character dead.
    void Damage(cr::Damage damage);
    // Always taken, and revives.
    void Heal(const cr::Heal& heal);
    // Takes this much away, without killing or reviving.
    void SetHealth(float value);

private:
    void Construct() override;
    void Dispose() override;

    void Store(float health);
    void Die(const cr::Damage& damage);
    void Play(const AudioTrack* track);

    Injected<IAudioManager> _audioManager;
    const StatConfig* _healthConfig = nullptr;
    const AudioTrack* _hitSFX = nullptr;
    const AudioTrack* _deathSFX = nullptr;
    Handle<StatElement> _healthStatElement;
    bool _isAlive = true;
};

}  // namespace cr
