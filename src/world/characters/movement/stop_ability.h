#pragma once

#include "engine/physics/physics.h"
#include "world/characters/character.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class StatConfig;
class StatElement;
class StatsContainerAbility;

// Slows the character almost to a halt while something stands in front of it. Its object marks where the probe
// starts, normally at the character's front; the probe ignores triggers and the character's own colliders.
class StopAbility : public Ability<Character>, public IPassiveAbility, public IModifier<float> {
    REFLECTED(StopAbility, Ability<Character>)

public:
    // The speed while blocked, whatever it was; later modifiers still apply.
    float ModifyValue(float value) override;

private:
    void Construct() override;
    void PassiveAct() override;
    bool IsOwnCollider(const Collider& collider) const;

    const StatConfig* _moveSpeedConfig = nullptr;
    LayerMask _collideLayers = ~0;
    float _distance = 3;
    float _radius = 0.5f;

    Handle<StatsContainerAbility> _statsContainer;
    Handle<StatElement> _moveSpeed;
};

}  // namespace cr
