#pragma once

#include "world/characters/animation/animation_ability.h"
#include "world/characters/attack/ability_state.h"

namespace cr {

class AttackAbility;
class HealthAbility;
class PerkAbility;
class WeaponAbility;
class WeaponConfig;

// The strike: the flag is up from the wind-up to the blow, with one of the weapon's attacks drawn for each strike.
class AttackAnimationAbility : public AnimationOption {
    REFLECTED(AttackAnimationAbility, AnimationOption)

private:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void UpdateWeapon();
    void OnStateChanged(AttackAbility& attack, AbilityState state);

    std::string _weaponIDParam = "WeaponID";
    std::string _weaponIDBlendParam;
    std::string _attackIDParam = "AttackID";
    Handle<AttackAbility> _attackAbility;
    Handle<WeaponAbility> _weaponAbility;
    int _weaponID = 0;
    int _attackAmount = 0;
    CompositeDisposable _disposable;
};

// "InBattle" while the weapon is out.
class BattleAnimationAbility : public AnimationOption {
    REFLECTED(BattleAnimationAbility, AnimationOption)

private:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }
    void SetInBattle(bool inBattle) const;

    Handle<WeaponAbility> _weaponAbility;
    CompositeDisposable _disposable;
};

// Up at the killing blow, and never down again: a revived character keeps it.
class DeathAnimationAbility : public AnimationOption {
    REFLECTED(DeathAnimationAbility, AnimationOption)

private:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }

    Handle<HealthAbility> _healthAbility;
    CompositeDisposable _disposable;
};

// Up from the perk's wind-up to its move. A character without a perk switches this option's object off.
class PerkAnimationAbility : public AnimationOption {
    REFLECTED(PerkAnimationAbility, AnimationOption)

private:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }

    Handle<PerkAbility> _perkAbility;
    CompositeDisposable _disposable;
};

// A victory pose, drawn anew each time the winners are held on to celebrate.
class WinAnimationAbility : public AnimationOption, public IActiveAbility {
    REFLECTED(WinAnimationAbility, AnimationOption)

private:
    void OnActivated() override;
    void OnDeactivated() override;

    std::string _winIdParamName = "WinID";
    int _winAnimCount = 9;
};

// Lets the gang out of its car while it attacks: the standing group stays in the street at the gang point while the
// car moves, and gets back in afterwards.
class GangCarAttackAnimationAbility : public Ability<Character>, public IPassiveAbility {
    REFLECTED(GangCarAttackAnimationAbility, Ability<Character>)

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void PassiveAct() override;

    Handle<SceneObject> _gang;
    Handle<SceneObject> _sit;
    Handle<Transform> _gangPoint;
};

}  // namespace cr
