#pragma once

#include <vector>

#include "framework/units/id_set.h"
#include "framework/updates/updatable.h"
#include "world/characters/attack/ability_state.h"
#include "world/characters/character.h"
#include "world/characters/health/i_damage_modifier.h"

namespace cr {

class AttackAbility;
class AudioTrack;
class CharacterEffect;
class HealthAbility;
class IAudioManager;
class PerkActivator;
class SelectionAbility;

// A fighter's one special move. Its PerkActivators lock it when it first comes on, and it is used once the last lock
// is let go: a wind-up, the move, a recovery, with the listed abilities held off throughout. A use cut short by the
// perk going off never takes effect, and a perk is used at most once in a character's life.
class PerkAbility : public Ability<Character>, public IUpdatable {
    REFLECTED(PerkAbility, Ability<Character>)

public:
    // On each change of phase of a use; not when the perk goes off in the middle.
    DisposableAction<PerkAbility&, AbilityState> StateChanged;
    // Each time the perk comes on.
    DisposableAction<PerkAbility&> PerkActivated;

    AbilityState State() const { return _state; }

    void AddLocker(const PerkActivator& locker);
    // Taken away only while the perk is on; the last one taken away uses the perk.
    void RemoveLocker(const PerkActivator& locker);

protected:
    // The move itself.
    virtual void UseInternal() = 0;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;
    void Use();
    void Enter(AbilityState state, float duration);
    void HoldAbilitiesOff(bool off);

    Injected<IAudioManager> _audioManager;
    IdSet _perkLockers;
    AbilityState _state = AbilityState::None;
    double _stateEndTime = 0;
    float _preUseDelay = 0.5f;
    float _postUseDelay = 0.5f;
    std::vector<Handle<AbilityBase>> _abilitiesToDeacitave;
    Handle<SceneObject> _vfx;
    Handle<SceneObject> _vfxInstance;
    const AudioTrack* _sfx = nullptr;
};

// Gives each of its effects to every live character of its side, itself included, that can take effects.
class BuffAlliesPerkAbility : public PerkAbility {
    REFLECTED(BuffAlliesPerkAbility, PerkAbility)

private:
    void UseInternal() override;

    std::vector<Handle<CharacterEffect>> _effects;
};

// Heals the character by a share of its full health.
class HealPerkAbility : public PerkAbility {
    REFLECTED(HealPerkAbility, PerkAbility)

private:
    void Construct() override;
    void UseInternal() override;

    float _healPercent = 0.5f;
    Handle<HealthAbility> _healthAbility;
};

// From its use on, every blow to the character lands weakened by the factor; each use weakens them once more.
class IncomeDamageModifierPerkAbility : public PerkAbility, public IDamageModifier {
    REFLECTED(IncomeDamageModifierPerkAbility, PerkAbility)

public:
    cr::Damage ModifyDamage(cr::Damage damage) override;

private:
    void Construct() override;
    void UseInternal() override;

    float _damageModifieValue = 0.5f;
    Handle<HealthAbility> _healthAbility;
};

// Strikes the target harder than an attack does, and stuns it.
class StunEnemyPerkAbility : public PerkAbility {
    REFLECTED(StunEnemyPerkAbility, PerkAbility)

private:
    void Construct() override;
    void UseInternal() override;

    float _damageModifyValue = 1.5f;
    Handle<CharacterEffect> _stunEffect;
    Handle<SelectionAbility> _selectionAbility;
    Handle<AttackAbility> _attackAbility;
};

}  // namespace cr
