/*
 * Three ways of fighting with one pattern: OnInitialize looks up the character's abilities,
 * Activate takes hold of those that exist, and Deactivate lets go of them. They differ in where
 * the target comes from: AttackBehaviour reads the character's selection, ChaseBehaviour scans the
 * characters itself, and AttackBusinessBehaviour takes a business from a filter. The two that move
 * are also speed modifiers, registered with the move ability for the length of a run.
 */
#include "world/characters/behaviours/fight_behaviours.h"

#include <limits>

#include "economy/business/business.h"
#include "economy/business/damage/drop_resource_on_damage_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/filters/unit_manager.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/characters/attack/attack_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/cosmetics/rotate_ability.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"
#include "world/characters/weapons/weapon_ability.h"

namespace cr {

DESCRIBE(AttackBehaviour) {
    FIELD(_rotateToTarget);
    FIELD(_attackRangeConfig);
}

void AttackBehaviour::OnInitialize() {
    const auto* stats = GetAbility<StatsContainerAbility>();
    // The range stays null if the container, the config or the stat itself is missing.
    StatElement* range = stats && _attackRangeConfig ? stats->GetStatByConfig(_attackRangeConfig) : nullptr;
    _attackRangeStat = range ? &range->Stat : nullptr;
    _moveAbility = GetAbility<MoveToTargetAbility>();
    _rotateAbility = GetAbility<RotateAbility>();
    _attackAbility = GetAbility<AttackAbility>();
    _selectEnemyAbility = GetAbility<SelectionAbility>();
    _weaponAbility = GetAbility<WeaponAbility>();
}

void AttackBehaviour::Activate() {
    // This hold has to come off again in Deactivate, or the character would stay rooted in its
    // later behaviours.
    if (_moveAbility) {
        _moveAbility->AddDeactivator(this);
    }
    if (_attackAbility) {
        _attackAbility->AddActivator(this);
    }
    if (_weaponAbility) {
        _weaponAbility->AddActivator(this);
    }
}

void AttackBehaviour::UpdateBehaviour() {
    const Character* target = _selectEnemyAbility ? _selectEnemyAbility->SelectedCharacter.Get() : nullptr;
    if (!target || !_rotateToTarget || !_rotateAbility) {
        return;
    }
    const Vec3 offset = target->Position() - Unit().Position();
    // Normalising a zero vector divides by zero, so a character on the very spot of its target
    // keeps its facing.
    if (glm::length(offset) > 0) {
        _rotateAbility->Rotate(glm::normalize(offset));
    }
}

void AttackBehaviour::Deactivate() {
    if (_moveAbility) {
        _moveAbility->RemoveDeactivator(this);
    }
    if (_attackAbility) {
        _attackAbility->RemoveActivator(this);
    }
    if (_weaponAbility) {
        _weaponAbility->RemoveActivator(this);
    }
}

DESCRIBE(ChaseBehaviour) {
    FIELD(_stopDistance);
    FIELD(_speedModificator);
}

void ChaseBehaviour::OnInitialize() {
    _moveAbility = GetAbility<MoveToTargetAbility>();
    _weaponAbility = GetAbility<WeaponAbility>();
}

void ChaseBehaviour::Activate() {
    if (_moveAbility) {
        _moveAbility->AddActivator(this);
        _moveAbility->AddSpeedModificator(*this);
    }
    if (_weaponAbility) {
        _weaponAbility->AddActivator(this);
    }
    ChooseTarget();
}

void ChaseBehaviour::ChooseTarget() {
    Character* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Character& other : _unitManager->GetUnits<Character>()) {
        if (&other == &Unit() || other.Group == Unit().Group) {
            continue;
        }
        // Unlike the search in SelectionAbility, this one goes by the active flag and the distance
        // alone; health and other pickers play no part.
        const auto* selectable = other.GetAbility<SelectableAbility>();
        if (!selectable || !selectable->IsActive()) {
            continue;
        }
        const float distance = glm::distance(other.Position(), Unit().Position());
        if (distance < best) {
            best = distance;
            nearest = &other;
        }
    }
    // The old target and the last movement order are left standing, and UpdateBehaviour searches
    // again in the next frame.
    if (!nearest) {
        return;
    }
    _targetEnemy = *nearest;
    if (_moveAbility) {
        // Move gets the transform and not a point, and is not repeated while the target holds, so
        // following a moving enemy is left to the move ability.
        _moveAbility->Move(nearest->GetTransform(), _stopDistance);
    }
}

void ChaseBehaviour::UpdateBehaviour() {
    // A target is kept while it can be picked, even if another enemy comes nearer. Only its loss
    // starts a new search.
    const auto* selectable = _targetEnemy ? _targetEnemy->GetAbility<SelectableAbility>() : nullptr;
    if (!selectable || !selectable->IsActive()) {
        ChooseTarget();
    }
}

void ChaseBehaviour::Deactivate() {
    if (_moveAbility) {
        _moveAbility->RemoveSpeedModificator(*this);
        _moveAbility->RemoveActivator(this);
    }
    if (_weaponAbility) {
        _weaponAbility->RemoveActivator(this);
    }
}

DESCRIBE(AttackBusinessBehaviour) {
    FIELD(_speedModificator);
    FIELD(_attackWeapon);
    FIELD(_stopDistance);
}

void AttackBusinessBehaviour::OnInitialize() {
    _moveAbility = GetAbility<MoveToTargetAbility>();
    _rotateAbility = GetAbility<RotateAbility>();
    _attackAbility = GetAbility<AttackAbility>();
    _weaponAbility = GetAbility<WeaponAbility>();
    // The filter outlives the single run: it has its own disposable, released in Destroy, while
    // _disposable is emptied at the end of each run.
    _attackBusiness = NewFilter<Business>().With<BusinessAttackTargetAbility>().Build(_filterDisposable);
}

void AttackBusinessBehaviour::Activate() {
    _targetBusiness = nullptr;
    // With several businesses under attack the last one in the filter is taken, and it stays the
    // target for the whole run.
    for (Business& business : *_attackBusiness) {
        _targetBusiness = business;
    }
    if (_moveAbility) {
        _moveAbility->AddActivator(this);
        _moveAbility->AddSpeedModificator(*this);
    }
    if (_weaponAbility) {
        _weaponAbility->AddActivator(this);
    }
    // A distance of -1 means that it is worked out from the building: half of the largest side,
    // plus 5, plus a random 1 to 3 that spreads the attackers. A size of 8 by 4 by 6 gives 4 + 5 +
    // 1 to 3, so 10 to 12. Without a collider it is 6 to 8.
    if (_stopDistance == -1 && _targetBusiness) {
        const auto* collider = _targetBusiness->GetObject().GetComponentInChildren<Collider>();
        const Vec3 size = collider ? collider->WorldBounds().Size : Vec3(0);
        _workedOutStopDistance = GameRandom().Range(1.0f, 3.0f) + std::max({size.x, size.y, size.z}) / 2 + 5;
    }
    if (_weaponAbility) {
        // Remembered before SetWeapon replaces it, because Deactivate hands it back.
        _previousWeapon = _weaponAbility->CurrentWeapon;
        _weaponAbility->SetWeapon(_attackWeapon);
    }
    if (_attackAbility) {
        _attackAbility->OnAttackAction.AddListener(this, &AttackBusinessBehaviour::OnHit).AddTo(_disposable);
        _attackAbility->AddActivator(this);
    }
}

void AttackBusinessBehaviour::UpdateBehaviour() {
    _deltaRotationToAttack = _targetBusiness ? Vec3(0, DEGREES_TO_ATTACK, 0) : Vec3(0);
    if (!_targetBusiness) {
        return;
    }
    const Vec3 offset = _targetBusiness->GetTransform().Position() - Unit().Position();
    const float distance = glm::length(offset);
    const float attackDistance = _stopDistance == -1 ? _workedOutStopDistance : _stopDistance;
    if (distance > attackDistance) {
        if (_moveAbility) {
            _moveAbility->Move(_targetBusiness->GetTransform().Position(), attackDistance);
        }
        return;
    }
    if (_moveAbility) {
        // This runs in each update within reach and once more in Deactivate, so it relies on
        // RemoveActivator accepting a holder that has already gone.
        _moveAbility->RemoveActivator(this);
    }
    if (_rotateAbility && distance > 0) {
        _rotateAbility->Rotate(glm::normalize(offset), _deltaRotationToAttack);
    }
    if (_attackAbility) {
        // Asked for in every update within reach; damage is dealt only in OnHit, so the attack
        // ability sets the pace of the hits.
        _attackAbility->SimulateAttack();
    }
}

void AttackBusinessBehaviour::OnHit() {
    if (!_targetBusiness) {
        return;
    }
    // Once the business has lost its mark, a hit does nothing more.
    auto* target = _targetBusiness->GetAbility<BusinessAttackTargetAbility>();
    if (!target) {
        return;
    }
    target->Damage(1);
    if (auto* workers = _targetBusiness->GetAbility<BusinessWorkersAssignAbility>()) {
        // Every hit adds the same holder, but ReleaseBusiness removes it once, so repeated adds
        // have to count as one.
        workers->AddDeactivator(this);
    }
    if (auto* drop = _targetBusiness->GetAbility<DropResourceOnDamageAbility>()) {
        drop->DropResources(true);
    }
}

void AttackBusinessBehaviour::ReleaseBusiness() {
    // Both Deactivate and Destroy come here, so this may run twice, or without any hit before it.
    if (auto* workers = _targetBusiness ? _targetBusiness->GetAbility<BusinessWorkersAssignAbility>() : nullptr) {
        workers->RemoveDeactivator(this);
    }
}

void AttackBusinessBehaviour::Deactivate() {
    if (_moveAbility) {
        _moveAbility->RemoveActivator(this);
        _moveAbility->RemoveSpeedModificator(*this);
    }
    if (_weaponAbility) {
        _weaponAbility->SetWeapon(_previousWeapon);
        _weaponAbility->RemoveActivator(this);
    }
    if (_attackAbility) {
        _attackAbility->RemoveActivator(this);
    }
    ReleaseBusiness();
    _disposable.Dispose();
}

void AttackBusinessBehaviour::Destroy() {
    // The hold sits on the business, which can outlive this character. If the character is
    // destroyed in the middle of a run, its hiring would otherwise stay blocked.
    ReleaseBusiness();
    _filterDisposable.Dispose();
    Base::Destroy();
}

}  // namespace cr
