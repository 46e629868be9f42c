#include "world/characters/behaviours/fight_behaviours.h"

#include <limits>

#include "framework/filters/unit_manager.h"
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
    StatElement* range = stats && _attackRangeConfig ? stats->GetStatByConfig(_attackRangeConfig) : nullptr;
    _attackRangeStat = range ? &range->Stat : nullptr;
    _moveAbility = GetAbility<MoveToTargetAbility>();
    _rotateAbility = GetAbility<RotateAbility>();
    _attackAbility = GetAbility<AttackAbility>();
    _selectEnemyAbility = GetAbility<SelectionAbility>();
    _weaponAbility = GetAbility<WeaponAbility>();
}

void AttackBehaviour::Activate() {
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
    if (!nearest) {
        return;
    }
    _targetEnemy = *nearest;
    if (_moveAbility) {
        _moveAbility->Move(nearest->GetTransform(), _stopDistance);
    }
}

void ChaseBehaviour::UpdateBehaviour() {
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

}  // namespace cr
