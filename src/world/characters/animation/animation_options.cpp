/*
 * Translates events of a character's attack, weapon, health and perk abilities into animator
 * parameters. Most options look up their source ability in Construct, subscribe when activated and
 * drop the subscriptions when deactivated. Each write asks for the animator anew and is skipped if
 * there is none. The win option needs no source and writes on its own activation and deactivation.
 * The gang option leaves the animator alone and instead swaps two objects and moves one of them.
 */
#include "world/characters/animation/animation_options.h"

#include "engine/animation/animator.h"
#include "world/characters/attack/attack_ability.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/perks/perk_ability.h"
#include "world/characters/weapons/weapon_ability.h"

namespace cr {
namespace {

// A whole number from 0 to below the count, as a float parameter takes it; 0 when there are none.
float Draw(int count) {
    // A count of 3 gives 0, 1 or 2. A negative count is raised to 0 first, so the range never runs
    // backwards.
    return static_cast<float>(GameRandom().Range(0, std::max(count, 0)));
}

}  // namespace

DESCRIBE(AttackAnimationAbility) {
    FIELD(_weaponIDParam);
    FIELD(_weaponIDBlendParam);
    FIELD(_attackIDParam);
}

void AttackAnimationAbility::Construct() {
    // The base step finds the AnimationAbility; without it Animator() would return null and
    // nothing would be written.
    AnimationOption::Construct();
    _attackAbility = GetAbility<AttackAbility>();
    _weaponAbility = GetAbility<WeaponAbility>();
}

void AttackAnimationAbility::OnActivated() {
    if (_attackAbility) {
        _attackAbility->StateChanged.AddListener(this, &AttackAnimationAbility::OnStateChanged).AddTo(_disposable);
        // Going off raises no StateChanged, so a strike cut short in its wind-up would leave the
        // flag up without this listener.
        _attackAbility->Deactivated
            .AddListener(this,
                         [this] {
                             if (cr::Animator* animator = Animator()) {
                                 animator->SetBool(ParamName(), false);
                             }
                         })
            .AddTo(_disposable);
    }
    if (_weaponAbility) {
        _weaponAbility->OnWeaponChanged.AddListener(this, &AttackAnimationAbility::UpdateWeapon).AddTo(_disposable);
    }
}

void AttackAnimationAbility::OnDeactivated() {
    _disposable.Dispose();
}

void AttackAnimationAbility::UpdateWeapon() {
    const WeaponConfig* weapon = _weaponAbility ? _weaponAbility->CurrentWeapon : nullptr;
    // With no weapon both numbers fall to 0, and the attack draw then gives 0 as well.
    _weaponID = weapon ? weapon->WeaponID : 0;
    _attackAmount = weapon ? weapon->AttacksCount : 0;
    if (cr::Animator* animator = Animator()) {
        animator->SetInteger(_weaponIDParam, _weaponID);
        // The blend parameter is optional and is written as a float, beside the integer of the
        // same weapon.
        if (!_weaponIDBlendParam.empty()) {
            animator->SetFloat(_weaponIDBlendParam, static_cast<float>(_weaponID));
        }
    }
}

void AttackAnimationAbility::OnStateChanged(AttackAbility&, AbilityState state) {
    // Refreshed ahead of the draw below, so that _attackAmount belongs to the weapon now in hand.
    UpdateWeapon();
    cr::Animator* animator = Animator();
    if (!animator) {
        return;
    }
    // The flag falls at the blow, not at the end of the recovery.
    if (state == AbilityState::PreAttack) {
        // Set before the flag goes up, so the animator already has the new attack when it starts
        // the strike.
        animator->SetFloat(_attackIDParam, Draw(_attackAmount));
    }
    animator->SetBool(ParamName(), state == AbilityState::PreAttack);
}

DESCRIBE(BattleAnimationAbility) {}

void BattleAnimationAbility::Construct() {
    AnimationOption::Construct();
    _weaponAbility = GetAbility<WeaponAbility>();
}

void BattleAnimationAbility::OnActivated() {
    if (!_weaponAbility) {
        return;
    }
    // Follows the weapon ability's activation and deactivation, not which weapon is held.
    _weaponAbility->Activated.AddListener(this, [this] { SetInBattle(true); }).AddTo(_disposable);
    _weaponAbility->Deactivated.AddListener(this, [this] { SetInBattle(false); }).AddTo(_disposable);
}

void BattleAnimationAbility::SetInBattle(bool inBattle) const {
    if (cr::Animator* animator = Animator()) {
        animator->SetBool("InBattle", inBattle);
    }
}

DESCRIBE(DeathAnimationAbility) {}

void DeathAnimationAbility::Construct() {
    AnimationOption::Construct();
    _healthAbility = GetAbility<HealthAbility>();
}

void DeathAnimationAbility::OnActivated() {
    if (!_healthAbility) {
        return;
    }
    _healthAbility->Killed
        .AddListener(this,
                     [this] {
                         if (cr::Animator* animator = Animator()) {
                             animator->SetBool(ParamName(), true);
                         }
                     })
        .AddTo(_disposable);
}

DESCRIBE(PerkAnimationAbility) {}

void PerkAnimationAbility::Construct() {
    AnimationOption::Construct();
    _perkAbility = GetAbility<PerkAbility>();
    if (!_perkAbility) {
        // Nothing could ever drive the flag, so the option's whole object goes inactive.
        GetObject().SetActive(false);
    }
}

void PerkAnimationAbility::OnActivated() {
    if (!_perkAbility) {
        return;
    }
    _perkAbility->StateChanged
        .AddListener(this,
                     [this](PerkAbility&, AbilityState state) {
                         cr::Animator* animator = Animator();
                         // PreAttack raises the flag and PostAttack lowers it; None leaves it as
                         // it stands.
                         if (animator && state != AbilityState::None) {
                             animator->SetBool(ParamName(), state == AbilityState::PreAttack);
                         }
                     })
        .AddTo(_disposable);
}

DESCRIBE(WinAnimationAbility) {
    FIELD(_winIdParamName);
    FIELD(_winAnimCount);
}

void WinAnimationAbility::OnActivated() {
    if (cr::Animator* animator = Animator()) {
        // The pose number goes in ahead of the flag that starts the animation. With the default
        // count of 9 it is between 0 and 8.
        animator->SetFloat(_winIdParamName, Draw(_winAnimCount));
        animator->SetBool(ParamName(), true);
    }
}

void WinAnimationAbility::OnDeactivated() {
    if (cr::Animator* animator = Animator()) {
        animator->SetBool(ParamName(), false);
    }
}

DESCRIBE(GangCarAttackAnimationAbility) {
    FIELD(_gang).Required();
    FIELD(_sit).Required();
    FIELD(_gangPoint).Required();
}

void GangCarAttackAnimationAbility::OnActivated() {
    _gang->SetActive(true);
    _sit->SetActive(false);
    // Into the street, where the car's moves leave it.
    _gang->SetParent(nullptr, Keep::World);
    // Puts the gang on its point at once instead of waiting for the next passive step.
    PassiveAct();
}

void GangCarAttackAnimationAbility::OnDeactivated() {
    // This can run while objects are being torn down, when either handle may already be empty.
    if (!_gang || !_gangPoint) {
        return;
    }
    // The gang stands in the street, outside the car: it goes with the car.
    if (IsBeingDestroyed() || Unit().IsBeingDestroyed()) {
        // Once detached, the gang is no longer a child of the car and would outlive it if not
        // destroyed here.
        cr::Destroy(_gang.Get());
        return;
    }
    // Back under the gang point, the hidden group is again part of the car's hierarchy and moves
    // with it.
    _gang->SetParent(_gangPoint.Get(), Keep::World);
    _gang->SetActive(false);
    if (_sit) {
        _sit->SetActive(true);
    }
}

// Only position and rotation are copied, since the gang has no parent to inherit them from while
// it is out.
void GangCarAttackAnimationAbility::PassiveAct() {
    if (_gang && _gangPoint) {
        Transform& gang = _gang->GetTransform();
        gang.SetPosition(_gangPoint->Position());
        gang.SetRotation(_gangPoint->Rotation());
    }
}

}  // namespace cr
