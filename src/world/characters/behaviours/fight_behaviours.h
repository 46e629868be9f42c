#pragma once

#include <memory>

#include "framework/filters/unit_filter.h"
#include "world/characters/behaviours/character_behaviour.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class AttackAbility;
class Business;
class WeaponConfig;
class IUnitManager;
class MoveToTargetAbility;
class RotateAbility;
class SelectionAbility;
class Stat;
class StatConfig;
class WeaponAbility;

// Stands and fights the target that the character's selection has picked, turned towards it.
class AttackBehaviour : public CharacterBehaviour {
    REFLECTED(AttackBehaviour, CharacterBehaviour)

public:
    // Null when the character lacks it.
    Stat* AttackRangeStat() const { return _attackRangeStat; }

    void UpdateBehaviour() override;

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;

    bool _rotateToTarget = true;
    const StatConfig* _attackRangeConfig = nullptr;

    Stat* _attackRangeStat = nullptr;  // in a stat element of the same character
    Handle<MoveToTargetAbility> _moveAbility;
    Handle<RotateAbility> _rotateAbility;
    Handle<AttackAbility> _attackAbility;
    Handle<SelectionAbility> _selectEnemyAbility;
    Handle<WeaponAbility> _weaponAbility;
};

// Runs at the nearest enemy that can be picked, weapon out and faster than a walk. It never completes; with nobody
// left to pick it keeps after its last target.
class ChaseBehaviour : public CharacterBehaviour, public IModifier<float> {
    REFLECTED(ChaseBehaviour, CharacterBehaviour)

public:
    float ModifyValue(float value) override { return _speedModificator * value; }

    void UpdateBehaviour() override;

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;
    void ChooseTarget();

    float _stopDistance = 1;
    float _speedModificator = 2;

    Injected<IUnitManager> _unitManager;
    Handle<MoveToTargetAbility> _moveAbility;
    Handle<WeaponAbility> _weaponAbility;
    Handle<Character> _targetEnemy;
};

// Walks up to the business under attack, stands side-on to it and strikes it with the attack weapon. Each hit
// damages the business and holds its hiring off until the behaviour ends.
class AttackBusinessBehaviour : public CharacterBehaviour, public IModifier<float> {
    REFLECTED(AttackBusinessBehaviour, CharacterBehaviour)

public:
    static constexpr float DEGREES_TO_ATTACK = -90;

    float ModifyValue(float value) override { return _speedModificator * value; }

    void UpdateBehaviour() override;

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;
    void Destroy() override;
    void OnHit();
    void ReleaseBusiness();

    float _speedModificator = 2;
    const WeaponConfig* _attackWeapon = nullptr;
    float _stopDistance = -1;

    float _workedOutStopDistance = 0;
    const WeaponConfig* _previousWeapon = nullptr;
    std::shared_ptr<UnitFilter<Business>> _attackBusiness;
    Handle<Business> _targetBusiness;
    Vec3 _deltaRotationToAttack{0};
    Handle<MoveToTargetAbility> _moveAbility;
    Handle<RotateAbility> _rotateAbility;
    Handle<AttackAbility> _attackAbility;
    Handle<WeaponAbility> _weaponAbility;
    CompositeDisposable _filterDisposable;
    CompositeDisposable _disposable;
};

}  // namespace cr
