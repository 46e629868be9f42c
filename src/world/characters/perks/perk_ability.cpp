/*
 * Runs a perk through a wind-up and a recovery, with the move itself between them. Locks gather in
 * a set, and removing the last one calls Use. OnUpdate then advances the phases by the clock and
 * calls the subclass's UseInternal once the wind-up is over. The subclasses look up the abilities
 * they need in Construct and do without those that are missing.
 */
#include "world/characters/perks/perk_ability.h"

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "engine/core/log.h"
#include "world/characters/attack/attack_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/effects/character_effect.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/perks/perk_activators.h"

namespace cr {

DESCRIBE(PerkAbility) {
    FIELD(_preUseDelay);
    FIELD(_postUseDelay);
    FIELD(_abilitiesToDeacitave);
    FIELD(_vfx).Optional();
    FIELD(_sfx);
}

void PerkAbility::AddLocker(const PerkActivator& locker) {
    _perkLockers.Add(&locker);
}

void PerkAbility::RemoveLocker(const PerkActivator& locker) {
    // While the perk is off the test ends before Remove, so the lock stays in the set. A locker
    // that is not in the set also stops here and cannot start a use.
    if (!IsActive() || !_perkLockers.Remove(&locker)) {
        return;
    }
    if (_perkLockers.Count() == 0) {
        Use();
    }
}

void PerkAbility::OnActivated() {
    PerkActivated.Invoke(*this);
}

void PerkAbility::OnDeactivated() {
    // A move cut off in its wind-up never happens.
    _state = AbilityState::None;
    _stateEndTime = 0;
    // Runs whether or not a use was under way, as OnUpdate will no longer come to lift the hold.
    HoldAbilitiesOff(false);
    DisableUpdates();
}

void PerkAbility::Use() {
    if (_state != AbilityState::None) {
        return;
    }
    // Listeners hear of the wind-up before the listed abilities are held off.
    Enter(AbilityState::PreAttack, _preUseDelay);
    HoldAbilitiesOff(true);
    EnableUpdates();
}

void PerkAbility::OnUpdate() {
    // A phase ends in the first update past its end time, and the next is counted from that
    // update. With both delays at 0.5, a use at 10.0 whose move comes at 10.52 recovers until
    // 11.02.
    if (Time().Now <= _stateEndTime) {
        return;
    }
    if (_state == AbilityState::PreAttack) {
        // The state is still PreAttack while the move runs; listeners hear of PostAttack only
        // after the move, its sound and its effect.
        UseInternal();
        if (_sfx) {
            _audioManager->PlayOneShot(_sfx);
        }
        if (_vfx) {
            _vfxInstance = Instantiate(*_vfx, &Unit().GetTransform());
        }
        Enter(AbilityState::PostAttack, _postUseDelay);
    } else if (_state == AbilityState::PostAttack) {
        Enter(AbilityState::None, 0);
        HoldAbilitiesOff(false);
        DisableUpdates();
    }
}

void PerkAbility::Enter(AbilityState state, float duration) {
    _state = state;
    _stateEndTime = Time().Now + duration;
    StateChanged.Invoke(*this, state);
}

void PerkAbility::HoldAbilitiesOff(bool off) {
    for (AbilityBase* ability : _abilitiesToDeacitave) {
        if (!ability) {
            continue;
        }
        if (off) {
            // The perk names itself as the deactivator here and below, so that it takes back its
            // own hold.
            ability->AddDeactivator(this);
        } else {
            ability->RemoveDeactivator(this);
        }
    }
}

DESCRIBE(BuffAlliesPerkAbility) {
    FIELD(_effects);
}

void BuffAlliesPerkAbility::UseInternal() {
    for (const Handle<Character>& ally : Lifetime::GetList<Character>().ToList()) {
        if (!ally || ally->Group != Unit().Group) {
            continue;
        }
        if (auto* container = ally->GetAbility<EffectsContainerAbility>()) {
            for (const CharacterEffect* effect : _effects) {
                if (effect) {
                    container->AddEffect(*effect);
                }
            }
        }
    }
}

DESCRIBE(HealPerkAbility) {
    FIELD(_healPercent);
}

void HealPerkAbility::Construct() {
    _healthAbility = GetAbility<HealthAbility>();
}

void HealPerkAbility::UseInternal() {
    if (!_healthAbility) {
        return;
    }
    // The amount is a share of full health, not of the health lost: a full health of 200 at 0.5
    // asks for 100.
    _healthAbility->Heal({.Source = Unit(), .Amount = _healthAbility->MaxHealth() * _healPercent});
    Log::Info("Heal");
}

DESCRIBE(IncomeDamageModifierPerkAbility) {
    FIELD(_damageModifieValue);
}

Damage IncomeDamageModifierPerkAbility::ModifyDamage(cr::Damage damage) {
    // At the default of 0.5 a blow of 40 becomes 20.
    damage.Amount *= _damageModifieValue;
    return damage;
}

void IncomeDamageModifierPerkAbility::Construct() {
    _healthAbility = GetAbility<HealthAbility>();
}

void IncomeDamageModifierPerkAbility::UseInternal() {
    if (_healthAbility) {
        // The entry is not taken out when the perk goes off, so the weakening outlasts the use.
        _healthAbility->DamageModifiers.emplace_back(static_cast<IDamageModifier*>(this));
    }
}

DESCRIBE(StunEnemyPerkAbility) {
    FIELD(_damageModifyValue);
    FIELD(_stunEffect).Optional();
}

void StunEnemyPerkAbility::Construct() {
    _selectionAbility = GetAbility<SelectionAbility>();
    _attackAbility = GetAbility<AttackAbility>();
}

void StunEnemyPerkAbility::UseInternal() {
    // The target is read when the wind-up ends, so a change of selection during it counts.
    Character* target = _selectionAbility ? _selectionAbility->SelectedCharacter.Get() : nullptr;
    if (!target) {
        return;
    }
    if (auto* health = target->GetAbility<HealthAbility>()) {
        // An attack of 20 at 1.5 strikes for 30. Without an attack ability the blow still lands,
        // with an amount of 0.
        const float damage = _attackAbility ? _attackAbility->Damage() * _damageModifyValue : 0;
        health->Damage({.SourcePosition = Unit().Position(), .Source = Unit(), .Amount = damage});
    }
    // Looked up apart from the health, so a target without a health ability can still be stunned.
    auto* container = target->GetAbility<EffectsContainerAbility>();
    if (container && _stunEffect) {
        container->AddEffect(*_stunEffect);
    }
}

}  // namespace cr
