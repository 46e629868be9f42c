/*
 * Binds a reaction to the start and completion events of one behaviour, and lets them through to
 * the derived handler according to the flags in ReactionType.
 */
#include "world/characters/behaviours/behaviour_reaction.h"

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

DESCRIBE(BehaviourReaction) {
    FIELD(ReactionType);
}

void BehaviourReaction::Setup(Character& character, CharacterBehaviour& behaviour) {
    _character = character;
    _characterBehaviour = behaviour;
    behaviour.ActivateBehaviourAction.AddListener(this, [this] { React(cr::ReactionType::OnStart); })
        .AddTo(_disposable);
    behaviour.Completed.AddListener(this, [this] { React(cr::ReactionType::OnComplete); }).AddTo(_disposable);
}

void BehaviourReaction::React(cr::ReactionType moment) {
    // A bit test: a ReactionType of 3 passes both moments, 2 passes only OnComplete because 2 & 1
    // is 0, and None passes neither.
    if ((static_cast<uint8_t>(ReactionType) & static_cast<uint8_t>(moment)) != 0) {
        ReactionHandle();
    }
}

DESCRIBE(DestroyBehaviourReaction) {}

void DestroyBehaviourReaction::ReactionHandle() {
    if (Character* character = GetCharacter()) {
        character->DestroyCharacter();
    }
}

}  // namespace cr
