#pragma once

#include "world/camera/camera_unit.h"

namespace cr {

class CameraStateMachine;

// Switches the player's control of the camera off and on, for whoever asks. A source that is gone counts as this
// ability, as does no source at all.
class CameraLockAbility : public Ability<CameraUnit> {
    REFLECTED(CameraLockAbility, Ability<CameraUnit>)

public:
    void Lock(Handle<const Object> source = nullptr);
    void Unlock(Handle<const Object> source = nullptr);

private:
    void Initialize() override;
    const Object* HolderOf(const Handle<const Object>& source) const { return source ? source.Get() : this; }

    Handle<CameraStateMachine> _stateMachine;
};

}  // namespace cr
