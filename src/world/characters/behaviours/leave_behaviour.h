#pragma once

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

class IUnitManager;
class MoveToTargetAbility;

// Walks the character to one of the location's leave points and takes it out of the world there. It never completes.
class LeaveBehaviour : public CharacterBehaviour {
    REFLECTED(LeaveBehaviour, CharacterBehaviour)

public:
    void UpdateBehaviour() override;

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;

    float _stopDistance = 1;

    Injected<IUnitManager> _unitManager;
    Handle<MoveToTargetAbility> _moveAbility;
    Handle<Transform> _wayPoint;  // empty when the location has no leave point
};

}  // namespace cr
