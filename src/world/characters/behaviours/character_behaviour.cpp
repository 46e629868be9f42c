#include "world/characters/behaviours/character_behaviour.h"

#include "world/characters/behaviours/behaviour_group_ability.h"
#include "world/characters/behaviours/behaviour_reaction.h"

namespace cr {

DESCRIBE(CharacterBehaviour) {
    FIELD(_priority);
    FIELD(_reactions);
}

void CharacterBehaviour::InitializeBehaviour(BehaviourGroupAbility& group) {
    _behaviourGroup = group;
    for (BehaviourReaction* reaction : _reactions) {
        reaction->Setup(Unit(), *this);
    }
    OnInitialize();
}

void CharacterBehaviour::ActivateBehaviour() {
    _isComplete = false;
    Activate();
    ActivateBehaviourAction.Invoke();
}

void CharacterBehaviour::Complete() {
    _isComplete = true;
    Completed.Invoke();
}

}  // namespace cr
