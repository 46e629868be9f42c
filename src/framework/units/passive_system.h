#pragma once

#include "framework/units/ability.h"
#include "framework/updates/engine_component_list.h"

namespace cr {

// Has every active IPassiveAbility act once a frame. One that becomes active during the walk waits for the next.
class PassiveSystem : public EngineSystem {
public:
    // Takes note of an ability's present state.
    void Refresh(AbilityBase& ability);

private:
    // The interface is found once, when the ability is listed: a cast for every ability in every frame costs a crowd
    // dearly.
    struct Member {
        Handle<AbilityBase> Ability;
        IPassiveAbility* Passive = nullptr;

        ObjectId Id() const { return Ability.Id(); }
    };

    void OnPhase(FramePhase phase) override;

    EngineComponentList<AbilityBase, Member> _activeAbilities;
};

}  // namespace cr
