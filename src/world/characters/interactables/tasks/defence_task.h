#pragma once

#include "framework/updates/updatable.h"
#include "world/characters/interactables/interact_task_ability.h"

namespace cr {

class AttackAbility;
class HealthAbility;
class MoveToTargetAbility;
class RotateAbility;
class SelectableAbility;
class SelectionAbility;
class WeaponAbility;

// Holds a guard at its post: standing still, armed, fighting the enemy it picks and facing it. It never completes;
// a guard killed at its post aborts it.
class DefenceTask : public InteractTaskAbility, public IUpdatable {
    REFLECTED(DefenceTask, InteractTaskAbility)

private:
    void OnTaskStarted() override;
    void OnTaskAborted() override;
    void OnUpdate() override;

    Handle<MoveToTargetAbility> _moveAbility;
    Handle<RotateAbility> _rotateAbility;
    Handle<AttackAbility> _attackAbility;
    Handle<SelectionAbility> _selectionAbility;
    Handle<SelectableAbility> _selectableAbility;
    Handle<WeaponAbility> _weaponAbility;
    Handle<HealthAbility> _healthAbility;
    CompositeDisposable _disposable;  // the guard's death
};

}  // namespace cr
