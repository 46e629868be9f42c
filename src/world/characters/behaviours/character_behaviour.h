#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

class BehaviourGroupAbility;
class BehaviourReaction;

// One thing that a character can be doing: walking a path, patrolling, fighting. It is switched on and off like any
// ability, and the character's BehaviourGroupAbility runs the last switched-on one of the template. While it runs it
// holds on the movement and other abilities that it needs.
class CharacterBehaviour : public Ability<Character> {
    REFLECTED(CharacterBehaviour, Ability<Character>)

public:
    DisposableAction<> Completed;
    // Each time the group starts it.
    DisposableAction<> ActivateBehaviourAction;

    // False from each start until Complete.
    bool IsComplete() const { return _isComplete; }
    // Kept for the content's sake; the group does not look at it.
    int Priority() const { return _priority; }

    // By the group, once: sets up the reactions, then the behaviour itself.
    void InitializeBehaviour(BehaviourGroupAbility& group);
    // By the group, when it starts this behaviour.
    void ActivateBehaviour();
    // Stops it from outside the group.
    void DeactivateBehaviour() { Deactivate(); }

    // The goal is reached. The behaviour runs on until the group chooses another.
    void Complete();
    // In every pass of the group while this is its behaviour.
    virtual void UpdateBehaviour() {}
    virtual void Deactivate() = 0;

protected:
    virtual void OnInitialize() = 0;
    virtual void Activate() = 0;

    BehaviourGroupAbility* Group() const { return _behaviourGroup; }

private:
    Handle<BehaviourGroupAbility> _behaviourGroup;
    int _priority = 0;
    std::vector<Handle<BehaviourReaction>> _reactions;
    bool _isComplete = false;
};

}  // namespace cr
