#include "world/characters/behaviours/behaviour_reaction.h"

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

DESCRIBE(BehaviourReaction) {
    FIELD(_reactionType);
}

void BehaviourReaction::Setup(Character& character, CharacterBehaviour& behaviour) {
    _character = character;
    _characterBehaviour = behaviour;
    behaviour.ActivateBehaviourAction.AddListener(this, [this] { React(ReactionType::OnStart); }).AddTo(_subscriptions);
    behaviour.Completed.AddListener(this, [this] { React(ReactionType::OnComplete); }).AddTo(_subscriptions);
}

void BehaviourReaction::React(ReactionType moment) {
    if ((static_cast<int>(_reactionType) & static_cast<int>(moment)) != 0) {
        ReactionHandle();
    }
}

DESCRIBE(DestroyBehaviourReaction) {}

void DestroyBehaviourReaction::ReactionHandle() {
    GetCharacter().DestroyCharacter();
}

}  // namespace cr
