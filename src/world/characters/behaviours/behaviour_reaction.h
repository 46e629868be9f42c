#pragma once

#include "framework/lifetime/lifetime_behaviour.h"

namespace cr {

class Character;
class CharacterBehaviour;

// When a reaction fires: as its behaviour starts, as it completes, or both.
enum class ReactionType { None = 0, OnStart = 1, OnComplete = 2 };

// Something that happens when a behaviour starts or completes, such as the character leaving the world at the end of
// its way. Its behaviour sets it up; a behaviour outside a group never does.
class BehaviourReaction : public LifetimeBehaviour {
    REFLECTED(BehaviourReaction, LifetimeBehaviour)

public:
    void Setup(Character& character, CharacterBehaviour& behaviour);

protected:
    virtual void ReactionHandle() = 0;

    Character& GetCharacter() const { return *_character; }
    CharacterBehaviour& GetBehaviour() const { return *_characterBehaviour; }

private:
    void Dispose() override { _subscriptions.Dispose(); }
    void React(ReactionType moment);

    ReactionType _reactionType = ReactionType::None;
    Handle<CharacterBehaviour> _characterBehaviour;
    Handle<Character> _character;
    CompositeDisposable _subscriptions;
};

// Takes the character out of the world, in its next update.
class DestroyBehaviourReaction : public BehaviourReaction {
    REFLECTED(DestroyBehaviourReaction, BehaviourReaction)

private:
    void ReactionHandle() override;
};

}  // namespace cr
