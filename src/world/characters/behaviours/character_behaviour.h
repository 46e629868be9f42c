#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

class BehaviourGroupAbility;
class BehaviourReaction;

// One thing that a character can do: patrol, work, fight, leave. It is an ordinary ability that activators switch on
// and off; the character's BehaviourGroupAbility runs the last one in its order that is on. Being on and running are
// apart: a behaviour that goes off keeps running until the group picks another one.
//
// A behaviour holds the movement, weapon and attack abilities that it needs by adding itself as their activator in
// Activate, and lets go of them in Deactivate.
class CharacterBehaviour : public Ability<Character> {
    REFLECTED(CharacterBehaviour, Ability<Character>)

public:
    // Raised by every call of Complete.
    DisposableAction<> Completed;
    // Raised each time the group starts this behaviour, after Activate.
    DisposableAction<> ActivateBehaviourAction;

    // Stored for content; the group's order alone decides.
    int Priority = 0;

    // False from the start of each run until Complete.
    bool IsComplete() const { return _isComplete; }

    // The group calls these. Initialize sets up the reactions, then calls OnInitialize.
    void Initialize(BehaviourGroupAbility& group);
    void ActivateBehaviour();
    // Also for those who stop another character's behaviour from outside.
    void DeactivateBehaviour() { Deactivate(); }

    // The behaviour has reached its goal. It goes on running until the group picks another one.
    void Complete();
    // In every frame while it runs, from the frame in which it started.
    virtual void UpdateBehaviour() {}

protected:
    using Ability<Character>::Initialize;

    virtual void OnInitialize() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    // Null for a behaviour that no group has taken.
    BehaviourGroupAbility* BehaviourGroup() const { return _behaviourGroup.Get(); }

private:
    Handle<BehaviourGroupAbility> _behaviourGroup;
    std::vector<Handle<BehaviourReaction>> _reactions;
    bool _isComplete = false;
};

}  // namespace cr
