#pragma once

#include "world/characters/attack/ability_state.h"
#include "world/characters/character.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class SelectionAbility;
class StatConfig;
class StatElement;
class StatsContainerAbility;

// While it is held on, strikes the selected target in a cycle of wind-up and recovery that lasts the attack rate.
// During the cycle it brakes the character's move speed.
class AttackAbility : public Ability<Character>,
                      public IActiveAbility,
                      public IPassiveAbility,
                      public IModifier<float> {
    REFLECTED(AttackAbility, Ability<Character>)

public:
    // Not raised when the ability goes off.
    DisposableAction<AttackAbility&, AbilityState> StateChanged;
    DisposableAction<> OnAttackAction;

    // The damage stat's value.
    float Damage() const;

    // For those who attack a building: call it in every frame, and deal the damage on OnAttackAction.
    void SimulateAttack();

private:
    void Construct() override;
    void Initialize() override;
    void OnDeactivated() override;
    void PassiveAct() override;
    float ModifyValue(float value) override { return _moveSpeedMultiplier * value; }

    StatElement* FindStat(const StatConfig& config) const;
    void Enter(AbilityState state);
    void ReleaseBrake();
    bool HasPhaseEnded() const;
    bool IsInRange() const;
    bool IsFacing(const Character& target) const;
    void Hurt(Character& target);
    void FinishStrike();

    const StatConfig* _damageConfig = nullptr;
    const StatConfig* _attackRateConfig = nullptr;
    const StatConfig* _attackRangeConfig = nullptr;
    const StatConfig* _critChanceConfig = nullptr;
    const StatConfig* _critMultiplierConfig = nullptr;
    const StatConfig* _moveSpeedConfig = nullptr;
    // The shares of the cycle.
    float _preAttackDelay = 0.5f;
    float _postAttackDelay = 0.5f;
    Handle<SceneObject> _whooshEffectPrefab;
    Handle<SceneObject> _hitEffectPrefab;
    float _moveSpeedMultiplier = 0.1f;
    bool _attack360degree = false;

    Handle<SelectionAbility> _selectEnemyAbility;
    Handle<StatsContainerAbility> _statsContainer;
    Handle<StatElement> _damage;
    Handle<StatElement> _attackRate;
    Handle<StatElement> _attackRange;
    Handle<StatElement> _critChance;
    Handle<StatElement> _critMultiplier;
    Handle<StatElement> _moveSpeed;

    AbilityState _state = AbilityState::None;
    double _stateEndTime = 0;
    bool _attackSimulated = false;
};

}  // namespace cr
