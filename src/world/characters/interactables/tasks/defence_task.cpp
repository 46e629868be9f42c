/*
 * Switches a guard's abilities for duty and turns it in each update towards the character its
 * selection holds. The start caches the abilities and registers this task with them, and the abort
 * goes through the same handles to withdraw it. The guard's death leads to that same abort, so
 * there is one way out to maintain.
 */
#include "world/characters/interactables/tasks/defence_task.h"

#include "world/characters/attack/attack_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/cosmetics/rotate_ability.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/weapons/weapon_ability.h"

namespace cr {

DESCRIBE(DefenceTask) {}

void DefenceTask::OnTaskStarted() {
    cr::Character* guard = Character();
    if (!guard) {
        return;
    }
    _moveAbility = guard->GetAbility<MoveToTargetAbility>();
    _rotateAbility = guard->GetAbility<RotateAbility>();
    _attackAbility = guard->GetAbility<AttackAbility>();
    _selectionAbility = guard->GetAbility<SelectionAbility>();
    _selectableAbility = guard->GetAbility<SelectableAbility>();
    _weaponAbility = guard->GetAbility<WeaponAbility>();
    _healthAbility = guard->GetAbility<HealthAbility>();
    if (_healthAbility) {
        _healthAbility->Killed.AddListener(this, [this] { AbortTask(); }).AddTo(_disposable);
    }
    if (_moveAbility) {
        _moveAbility->AddDeactivator(this);
    }
    // A guard may lack some of these, so null entries are skipped. The list in OnTaskAborted has
    // to match this one, or an ability would stay activated after the guard leaves.
    for (AbilityBase* held :
         {static_cast<AbilityBase*>(_attackAbility.Get()), static_cast<AbilityBase*>(_weaponAbility.Get()),
          static_cast<AbilityBase*>(_selectionAbility.Get()), static_cast<AbilityBase*>(_selectableAbility.Get())}) {
        if (held) {
            held->AddActivator(this);
        }
    }
    EnableUpdates();
}

void DefenceTask::OnUpdate() {
    const cr::Character* enemy = _selectionAbility ? _selectionAbility->SelectedCharacter.Get() : nullptr;
    const cr::Character* guard = Character();
    if (!enemy || !guard || !_rotateAbility) {
        return;
    }
    const Vec3 offset = enemy->Position() - guard->Position();
    const float length = glm::length(offset);
    // Two characters on the same point give length 0, which cannot be divided by. Otherwise the
    // offset becomes a unit direction: (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
    if (length > 0) {
        _rotateAbility->Rotate(offset / length, Vec3(0));
    }
}

void DefenceTask::OnTaskAborted() {
    if (_moveAbility) {
        _moveAbility->RemoveDeactivator(this);
    }
    for (AbilityBase* held :
         {static_cast<AbilityBase*>(_attackAbility.Get()), static_cast<AbilityBase*>(_weaponAbility.Get()),
          static_cast<AbilityBase*>(_selectionAbility.Get()), static_cast<AbilityBase*>(_selectableAbility.Get())}) {
        if (held) {
            held->RemoveActivator(this);
        }
    }
    // Drops the listener for the guard's death, so that the next start does not add a second one
    // or react to a former guard.
    _disposable.Dispose();
    DisableUpdates();
}

}  // namespace cr
