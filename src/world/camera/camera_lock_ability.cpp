/*
 * Turns each lock into a deactivator on the state machine, keyed by its holder, so Unlock has to
 * name the source that Lock was given.
 */
#include "world/camera/camera_lock_ability.h"

#include "world/camera/camera_states.h"

namespace cr {

DESCRIBE(CameraLockAbility) {}

void CameraLockAbility::Initialize() {
    _stateMachine = GetAbility<CameraStateMachine>();
}

void CameraLockAbility::Lock(Handle<const Object> source) {
    _stateMachine->AddDeactivator(HolderOf(source));
}

void CameraLockAbility::Unlock(Handle<const Object> source) {
    _stateMachine->RemoveDeactivator(HolderOf(source));
}

}  // namespace cr
