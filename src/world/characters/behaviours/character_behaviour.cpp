/*
 * Ties a behaviour to its group and wraps the derived hooks in the bookkeeping of a run: the
 * completion flag and the events.
 */
#include "world/characters/behaviours/character_behaviour.h"

#include "world/characters/behaviours/behaviour_group_ability.h"
#include "world/characters/behaviours/behaviour_reaction.h"

namespace cr {

DESCRIBE(CharacterBehaviour) {
    FIELD(Priority);
    FIELD(_reactions);
}

void CharacterBehaviour::Initialize(BehaviourGroupAbility& group) {
    _behaviourGroup = group;
    for (BehaviourReaction* reaction : _reactions) {
        if (reaction) {
            reaction->Setup(Unit(), *this);
        }
    }
    OnInitialize();
}

void CharacterBehaviour::ActivateBehaviour() {
    // Reset before Activate, so that a behaviour which completes inside its own Activate stays
    // complete.
    _isComplete = false;
    Activate();
    ActivateBehaviourAction.Invoke();
}

void CharacterBehaviour::Complete() {
    _isComplete = true;
    Completed.Invoke();
}

}  // namespace cr
