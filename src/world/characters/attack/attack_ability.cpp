/*
 * Runs a strike as a small state machine: None, then PreAttack, the blow, PostAttack, and round
 * again or back to None. PassiveAct drives it against the selected character, while SimulateAttack
 * lets a caller drive the same phases without one. Both share _state and _stateEndTime, and
 * _attackSimulated keeps PassiveAct out while a simulated wind-up runs. Enter sets the phase times
 * and the brake, and FinishStrike starts the recovery, spawns the effects and announces the blow.
 */
#include "world/characters/attack/attack_ability.h"

#include "engine/core/log.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(AttackAbility) {
    FIELD(_damageConfig).Required();
    FIELD(_attackRateConfig).Required();
    FIELD(_attackRangeConfig).Required();
    FIELD(_critChanceConfig).Required();
    FIELD(_critMultiplierConfig).Required();
    FIELD(_moveSpeedConfig).Required();
    FIELD(_preAttackDelay);
    FIELD(_postAttackDelay);
    FIELD(_whooshEffectPrefab).Optional();
    FIELD(_hitEffectPrefab).Optional();
    FIELD(_moveSpeedMultiplier);
    FIELD(_attack360degree);
}

float AttackAbility::Damage() const {
    return _damage->Stat.GetValue();
}

void AttackAbility::SimulateAttack() {
    _attackSimulated = true;
    // From rest there is nothing to wait for; otherwise the running phase must end first. Repeated
    // calls thus give a wind-up, a blow, a recovery and then a new wind-up.
    if (_state != AbilityState::None && !HasPhaseEnded()) {
        return;
    }
    if (_state != AbilityState::PreAttack) {
        Enter(AbilityState::PreAttack);
        return;
    }
    FinishStrike();
    // PassiveAct may act again from here until the next call sets the flag.
    _attackSimulated = false;
}

void AttackAbility::Construct() {
    _statsContainer = GetAbility<StatsContainerAbility>();
    if (!_statsContainer) {
        Log::Error("Unit doesn't has ability StatsContainerAbility");
    }
    _selectEnemyAbility = GetAbility<SelectionAbility>();
    if (!_selectEnemyAbility) {
        Log::Error("Unit doesn't has ability SelectionAbility");
    }
}

void AttackAbility::Initialize() {
    _damage = FindStat(*_damageConfig);
    _attackRate = FindStat(*_attackRateConfig);
    _attackRange = FindStat(*_attackRangeConfig);
    _critChance = FindStat(*_critChanceConfig);
    _critMultiplier = FindStat(*_critMultiplierConfig);
    _moveSpeed = FindStat(*_moveSpeedConfig);
}

void AttackAbility::OnDeactivated() {
    // Set directly and not through Enter, so StateChanged stays silent.
    _state = AbilityState::None;
    _attackSimulated = false;
    ReleaseBrake();
}

void AttackAbility::PassiveAct() {
    if (!Unit().IsActiveAndEnabled() || _attackSimulated) {
        return;
    }
    Character* target = _selectEnemyAbility->SelectedCharacter;
    if (_state == AbilityState::None) {
        if (IsInRange() && IsFacing(*target)) {
            Enter(AbilityState::PreAttack);
        }
        return;
    }
    // Only a strike with a target waits for its phase to end; losing the target cuts the phase
    // short.
    if (target && !HasPhaseEnded()) {
        return;
    }
    // Range and facing are not tested again at the blow: a target that steps away during the
    // wind-up is still hit.
    if (target && _state == AbilityState::PreAttack) {
        Hurt(*target);
        FinishStrike();
    } else if (!IsInRange()) {
        Enter(AbilityState::None);
    } else if (IsFacing(*target)) {
        // A target in range but not faced leaves the state at PostAttack, and the test is repeated
        // on the next step.
        Enter(AbilityState::PreAttack);
    }
}

StatElement* AttackAbility::FindStat(const StatConfig& config) const {
    StatElement* stat = _statsContainer ? _statsContainer->GetStatByConfig(&config) : nullptr;
    if (!stat) {
        Log::Error("Unit doesn't has stat " + std::string(config.AssetName()));
    }
    return stat;
}

void AttackAbility::Enter(AbilityState state) {
    _state = state;
    if (state == AbilityState::None) {
        ReleaseBrake();
    } else {
        const float share = state == AbilityState::PreAttack ? _preAttackDelay : _postAttackDelay;
        // The delays are weights, not seconds. With a rate of 2 and delays of 1 and 3, the wind-up
        // lasts 0.5 seconds and the recovery 1.5.
        _stateEndTime = Time().Now + _attackRate->Stat.GetValue() * share / (_preAttackDelay + _postAttackDelay);
    }
    // The brake set here stays on through the recovery; entering None or going off lifts it.
    if (state == AbilityState::PreAttack) {
        _moveSpeed->Stat.AddModifier(*this);
    }
    // Raised last, so listeners find the phase, its end time and the brake already settled.
    StateChanged.Invoke(*this, state);
}

void AttackAbility::ReleaseBrake() {
    if (_moveSpeed) {
        _moveSpeed->Stat.RemoveModifier(*this);
    }
}

// The game time is summed frame by frame, so a phase that ends on a frame's boundary may fall a hair either side of
// it; that frame counts as its end, or every phase after the first would run one frame long.
bool AttackAbility::HasPhaseEnded() const {
    constexpr double BoundaryTolerance = 1e-6;
    // A phase ending at 0.5 counts as over when the summed time reads 0.4999999.
    return Time().Now + BoundaryTolerance >= _stateEndTime;
}

bool AttackAbility::IsInRange() const {
    return _selectEnemyAbility->GetDistanceToTarget() < _attackRange->Stat.GetValue();
}

// Between two strikes the target must also not be too far to the side.
bool AttackAbility::IsFacing(const Character& target) const {
    constexpr float Behind = -0.5f;
    // In the character's own space, z runs forward and x sideways. A target at z -0.4 still counts
    // as in front, one at -0.5 does not.
    const Vec3 local = Unit().GetTransform().InverseTransformPoint(target.Position());
    // With a range of 2, a target 2.5 to either side stops the next strike of a running cycle, but
    // not a first strike from rest.
    const bool isAside = _state == AbilityState::PostAttack && std::abs(local.x) >= _attackRange->Stat.GetValue();
    return _attack360degree || (local.z > Behind && !isAside);
}

void AttackAbility::Hurt(Character& target) {
    float damage = Damage();
    // The critical roll is made for each blow: damage 10 with a multiplier of 2 deals 20. A target
    // without a HealthAbility takes nothing.
    if (GameRandom().Chance(_critChance->Stat.GetValue())) {
        damage *= _critMultiplier->Stat.GetValue();
    }
    if (HealthAbility* health = target.GetAbility<HealthAbility>()) {
        health->Damage({Unit().Position(), Unit(), damage});
    }
}

void AttackAbility::FinishStrike() {
    // A killing blow can end the fight, and with it this ability.
    if (_state == AbilityState::PreAttack) {
        Enter(AbilityState::PostAttack);
    }
    const Quat rotation = Unit().GetTransform().Rotation();
    if (_whooshEffectPrefab) {
        Instantiate(*_whooshEffectPrefab, nullptr, {Unit().Position(), rotation});
    }
    // The selection is read again because the blow may have changed it; with no one selected there
    // is no hit effect.
    if (const Character* target = _selectEnemyAbility->SelectedCharacter; target && _hitEffectPrefab) {
        Instantiate(*_hitEffectPrefab, nullptr, {target->Position(), rotation});
    }
    OnAttackAction.Invoke();
}

}  // namespace cr
